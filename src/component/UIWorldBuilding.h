#pragma once
// The node the world map draws for one tile record: the ground of an empty
// tile, a resource point with its level label and (from level 30) its
// effect, a player's city with its name bar, legion badge and shield, or a
// bandit camp with its title and rest countdown, which replaces whatever the
// tile holds. A tap on it goes to the matching action of the map panel, and
// so does the tutorial's press through the node's "touchCallback".
//
// The record is never updated in place: a changed tile gets a new node. A
// record the node cannot draw (a tile off the map, an unknown tileType, a
// city without buildingInfo, a resource point with neither a design row nor
// a known resType) is drawn as an empty tile and noted in the map's fault
// log. The engine node keeps a zero size; its tap square is 220 x 220 of its
// own unscaled units, centred on it.
#include <memory>
#include <string>

#include "component/UICCBLayer.h"
#include "component/UIMapNodeExtend.h"
#include "component/UIMovieClip.h"
#include "component/UiServices.h"
#include "component/WorldTileFaults.h"
#include "engine/core/Value.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicProxy.h"

namespace component {

class UIWorldBuilding;

// What a tile node asks of the map panel that owns the map.
class UIWorldBuildingOwner {
public:
    virtual ~UIWorldBuildingOwner() = default;
    virtual framework::BasicProxy* getProxy(const std::string& key) const = 0;
    template <class Store>
    Store* proxy() const {
        return dynamic_cast<Store*>(getProxy(std::string(Store::NAME)));
    }
    virtual void showSysMessage(const std::string& text) = 0;
    virtual void onWatchPlayerInfoTouch(const engine::Value& tile) = 0;
    virtual void onWatchResourceTouch(const engine::Value& tile) = 0;
    virtual void onEmptyTileTouch(const engine::Value& tile) = 0;
    virtual void onBanditDungeonBattleTouch(const engine::Value& camp) = 0;
    // The tutorial's targets: the node on the player's city, the node of the
    // camp that getOneBanditPosition names.
    virtual void setSelfBuilding(UIWorldBuilding* node) = 0;
    virtual void setBanditDungeon(UIWorldBuilding* node) = 0;
};

class UIWorldBuilding : public UIMapNodeExtend<engine::Node> {
public:
    static constexpr double TAP_SIZE = 220;
    static constexpr int FONT_SIZE = 14;

    static engine::RefPtr<UIWorldBuilding> create(UiServices& services, const engine::Value& record,
                                                  UIWorldBuildingOwner& mapPanel,
                                                  WorldTileFaults& faults);

    const engine::Value& getWorldTileInfo() const { return _worldTileInfo; }
    int getTileType() const { return _tileType; }
    engine::Size getTapSize() const { return {TAP_SIZE, TAP_SIZE}; }
    // Null when the node shows no camp.
    const engine::Value& getBanditDungeonInfo() const { return _banditDungeon; }
    bool isBanditRest() const { return _isBanditRest; }
    // The picture the tile shows ("images/map/empty3.png" ...); "" for none.
    const std::string& getPicturePath() const { return _picturePath; }
    // The level effect's name, "" for none.
    const std::string& getEffectName() const { return _effectName; }

    void setResTxtScale(double s);
    void setBuildTxtScale(double s);
    void setEffectScale(double) {}
    // Every child runs its own copy of the action.
    void runAllChildAction(const engine::RefPtr<engine::Action>& action);
    void onClickEvent();
    void onExit() override;
    void finalize() {}

    // The labels, for the tests and the map's scaling; null when not drawn.
    engine::Text* getResTxt() const { return _resTxt.get(); }
    engine::Node* getResTxtBg() const { return _resTxtBg.get(); }
    engine::Node* getBuildTxtBg() const { return _buildTxtBg.get(); }
    engine::Text* getBuildNameTxt() const { return _buildNameTxt.get(); }
    engine::Text* getBuildLevelTxt() const { return _buildLevelTxt.get(); }
    engine::Text* getCountDownTxt() const { return _countDownTxt.get(); }
    engine::Node* getCountNode() const { return _countNode.get(); }
    engine::Node* getBanditPanel() const { return _banditPanel.get(); }
    engine::Text* getBanditTitle() const { return _banditTitle.get(); }

private:
    UIWorldBuilding(UiServices& services, const engine::Value& record, UIWorldBuildingOwner& mapPanel,
                    WorldTileFaults& faults);

    void renderTile();
    void drawPicture(const std::string& path);
    void drawEmpty(int64_t x, int64_t y);
    void drawResource();
    void drawBuilding();
    void drawLegionBadge(engine::RefPtr<engine::Sprite>& badge, const engine::Sprite& background,
                         double shift, double y);
    void drawBandit();
    bool isOwnLegion() const;
    void updateDungeonRestTime();
    engine::RefPtr<engine::Text> addText(const std::string& text, const engine::Vec2& at,
                                         int z = 0);

    UiServices& _services;
    UIWorldBuildingOwner& _mapPanel;
    WorldTileFaults& _faults;
    engine::Value _worldTileInfo;
    int _tileType = 0;
    engine::Value _banditDungeon;
    bool _isBanditRest = false;
    std::string _picturePath;
    std::string _effectName;
    engine::RefPtr<UICCBLayer> _moveClip;
    engine::RefPtr<engine::Sprite> _resTxtBg, _legionBg;
    engine::RefPtr<engine::Text> _resTxt;
    engine::RefPtr<engine::Sprite> _buildTxtBg, _buildLegionBg;
    engine::RefPtr<engine::Text> _buildLevelTxt, _buildNameTxt;
    std::unique_ptr<UIMovieClip> _shield;
    engine::RefPtr<UICCBLayer> _banditEffect;
    engine::RefPtr<engine::Node> _banditPanel, _countNode;
    engine::RefPtr<engine::Text> _banditTitle, _countDownTxt;
    engine::RefPtr<engine::Scale9Sprite> _countBg;
    engine::RefPtr<engine::Sprite> _clock;
};

}  // namespace component
