#pragma once
// The test state's city pan-and-zoom experiment: eight background pieces in
// two rows on a root layer that one finger drags and two fingers pinch (the
// zoom follows the ratio of the fingers' distances, within window height /
// map height and 1.5). A pinch move whose touch list lacks one of the two
// pinch touches leaves the zoom as it is, with one report.
#include <map>
#include <optional>
#include <vector>

#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"

namespace game {

class TextureManager;

class MainScene : public engine::Node {
public:
    static engine::RefPtr<MainScene> create(TextureManager& textures);

    void onEnter() override;
    void setMapPosition(const engine::Vec2& position);
    void onSceneMove(const engine::Vec2& delta);
    void setMapScale(double scale);
    double getMapScale() const { return _scale; }
    double getMinScale() const { return _minScale; }
    double getMaxScale() const { return _maxScale; }
    engine::Size getMapSize() const { return {_mapWidth, _mapHeight}; }
    engine::Node* getRootNode() const { return _rootNode.get(); }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches);

private:
    explicit MainScene(TextureManager& textures);
    void initMap();
    void resetLimitHeight();

    TextureManager& _textures;
    engine::RefPtr<engine::Node> _rootNode;
    double _minX = 0, _minY = 0, _maxX = 0, _maxY = 0;
    double _mapWidth = 0, _mapHeight = 0;
    double _scale = 1;
    double _minScale = 1;
    double _maxScale = 1.5;
    bool _laidOut = false;

    std::map<int, engine::Vec2> _multBeganPoints;
    bool _isTouchBegan = false;
    bool _isMultTouch = false;
    std::optional<int> _firstTouchId, _secondTouchId;
    double _baseDistance = 0;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchOneByOne;
    engine::RefPtr<engine::EventListenerTouchAllAtOnce> _touchAllAtOnce;
};

}  // namespace game
