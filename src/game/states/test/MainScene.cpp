/*
 * Lays out the map once on first entry, then lets two listeners move a single root node. A
 * one-finger drag goes through onSceneMove() to setMapPosition(), which clamps to the current
 * limits. A pinch goes through onTouchesMoved() to setMapScale(), which recomputes those limits
 * because they depend on the scale. The pinch state (two finger ids and a base distance) is
 * carried from one touch callback to the next.
 */
#include "game/states/test/MainScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "game/manager/TextureManager.h"

namespace game {
namespace {

engine::Director& director() { return *engine::Director::current(); }

}  // namespace

engine::RefPtr<MainScene> MainScene::create(TextureManager& textures) {
    return engine::RefPtr<MainScene>(new MainScene(textures));
}

MainScene::MainScene(TextureManager& textures)
    : engine::Node("MainScene"), _textures(textures), _rootNode(engine::Node::create()) {
    _rootNode->setContentSize(director().getWinSize());
    // The centre anchor makes scaling work about the middle of the window, while ignoring the
    // anchor for position keeps (0, 0) as the unmoved place. resetLimitHeight() counts on both.
    _rootNode->setAnchorPoint({0.5, 0.5});
    _rootNode->setIgnoreAnchorPointForPosition(true);
    addChild(_rootNode);
}

void MainScene::onEnter() {
    engine::Node::onEnter();
    // A node can enter more than once. A second pass would add the pieces and listeners again and
    // double _mapWidth, which initMap() sums up.
    if (_laidOut) return;
    _laidOut = true;
    initMap();
    _touchOneByOne = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch; without it no move events would follow.
    _touchOneByOne->onTouchBegan = [](engine::Touch&) { return true; };
    _touchOneByOne->onTouchMoved = [this](engine::Touch& t) { onSceneMove(t.getDelta()); };
    _touchAllAtOnce = engine::EventListenerTouchAllAtOnce::create();
    _touchAllAtOnce->onTouchesBegan = [this](const auto& t) { onTouchesBegan(t); };
    _touchAllAtOnce->onTouchesMoved = [this](const auto& t) { onTouchesMoved(t); };
    _touchAllAtOnce->onTouchesEnded = [this](const auto& t) { onTouchesEnded(t); };
    _touchAllAtOnce->onTouchesCancelled = [this](const auto& t) { onTouchesEnded(t); };
    director().getTouchDispatcher().addEventListenerWithSceneGraphPriority(_touchOneByOne, this);
    director().getTouchDispatcher().addEventListenerWithSceneGraphPriority(_touchAllAtOnce, this);
}

void MainScene::initMap() {
    std::vector<engine::RefPtr<engine::Sprite>> pieces;
    for (int n = 1; n <= 8; ++n)
        pieces.push_back(_textures.createSprite("images/mainScene/" + std::to_string(n) + ".png"));
    // Places four pieces edge to edge from the left, standing on `base`. Each centre is the
    // previous centre plus half of both widths: widths 400 and 300 give centres 200 and 550 (200 +
    // 200 + 150).
    auto lay = [&](int first, double base) {
        double centre = 0, previous = 0;
        for (int n = first; n < first + 4; ++n) {
            engine::Sprite& piece = *pieces[static_cast<std::size_t>(n - 1)];
            engine::Size size = piece.getContentSize();
            centre = n == first ? size.width / 2 : centre + previous / 2 + size.width / 2;
            previous = size.width;
            piece.setPosition(centre, base + size.height / 2);
            _rootNode->addChild(&piece);
        }
    };
    lay(5, 0);
    const engine::Sprite& eighth = *pieces[7];
    // The upper row, pieces 1 to 4, stands on the top edge of piece 8, so the lower row has to be
    // laid first.
    lay(1, eighth.getPositionY() + eighth.getContentSize().height / 2);
    for (int n = 1; n <= 4; ++n)
        _mapWidth += pieces[static_cast<std::size_t>(n - 1)]->getContentSize().width;
    _mapHeight = pieces[4]->getContentSize().height + pieces[0]->getContentSize().height;
    // The smallest zoom at which the map still fills the window's height: a 960 high window and a
    // 1280 high map give 0.75. A map without height gets 1, which avoids a division by zero.
    _minScale = _mapHeight > 0 ? director().getWinSize().height / _mapHeight : 1;
    resetLimitHeight();
}

// Scaling about the window's centre shifts the map's left edge by width * (s - 1) / 2, so that
// term appears in both limits. Window 640, map 2000, scale 1.5: at x = 160 the left edges meet, at
// x = -2200 the right edges do. Call it after each change of _scale.
void MainScene::resetLimitHeight() {
    const engine::Size win = director().getWinSize();
    const double s = _scale;
    _maxX = win.width * (s - 1) / 2;
    _maxY = win.height * (s - 1) / 2;
    _minX = win.width - _mapWidth * s + win.width * (s - 1) / 2;
    _minY = win.height - _mapHeight * s + win.height * (s - 1) / 2;
}

void MainScene::setMapPosition(const engine::Vec2& p) {
    // Where the bounds cross the upper one wins.
    engine::Vec2 at(std::min(std::max(p.x, _minX), _maxX), std::min(std::max(p.y, _minY), _maxY));
    _rootNode->setPosition(at);
}

void MainScene::onSceneMove(const engine::Vec2& delta) {
    setMapPosition(_rootNode->getPosition() + delta);
}

void MainScene::setMapScale(double scale) {
    _scale = std::min(std::max(scale, _minScale), _maxScale);
    resetLimitHeight();
    _rootNode->setScale(_scale);
    // A zero move passes the present position through the new limits, which pulls a shrunken map
    // back into place.
    if (_scale < 1) onSceneMove({0, 0});
}

void MainScene::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    _isTouchBegan = true;
    for (engine::Touch* touch : touches) {
        const int id = touch->getId();
        _multBeganPoints[id] = touch->getLocation();
        if (id == 0) {
            // The ids are optionals, so the tests on them ask whether a finger was recorded; an id
            // of 0 counts as recorded.
            _firstTouchId = 0;
        } else if (id == 1) {
            _secondTouchId = 1;
            if (_multBeganPoints.count(0))
                _baseDistance = _multBeganPoints[0].distance(_multBeganPoints[1]);
        } else if (touches.size() > 2 && _firstTouchId && _secondTouchId) {
            const engine::Vec2 first = _multBeganPoints[*_firstTouchId];
            const engine::Vec2 second = _multBeganPoints[*_secondTouchId];
            auto manhattan = [](engine::Vec2 a, engine::Vec2 b) {
                return std::abs(a.x - b.x) + std::abs(a.y - b.y);
            };
            // A further finger takes over as the second one when it lies farther from the first,
            // by the sum of the x and y distances. With the first at (0, 0) and the second at
            // (100, 50), a finger at (200, 0) wins by 200 to 150, and the base distance becomes
            // 200.
            if (manhattan(touch->getLocation(), first) > manhattan(second, first)) {
                _secondTouchId = id;
                _baseDistance = first.distance(touch->getLocation());
            }
        }
    }
}

void MainScene::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.size() <= 1 || !_firstTouchId || !_secondTouchId) return;
    _isMultTouch = true;
    // The list is read by id as its position; a list without one of the two would be read past its
    // end.
    auto at = [&](int id) -> engine::Touch* {
        return id >= 0 && static_cast<std::size_t>(id) < touches.size()
                   ? touches[static_cast<std::size_t>(id)]
                   : nullptr;
    };
    engine::Touch* first = at(*_firstTouchId);
    engine::Touch* second = at(*_secondTouchId);
    if (!first || !second) {
        engine::logError("MainScene: a pinch move without both of its touches: the zoom stays");
        return;
    }
    const double distance = first->getLocation().distance(second->getLocation());
    // With no base to compare with, this move only records one, and zooming begins with the next.
    if (_baseDistance <= 0) {
        _baseDistance = distance;
        return;
    }
    // The ratio applies to the current scale: fingers going from 200 to 240 apart at scale 1 give
    // 1.2. The base then moves to 240, so that the next move counts only its own change.
    const double zoom = distance / _baseDistance * _scale;
    _baseDistance = distance;
    setMapScale(zoom);
}

void MainScene::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (!_isTouchBegan || touches.size() <= 1) return;
    _multBeganPoints.clear();
    // Zero marks the base as unset for the next pinch; the two finger ids are kept.
    _baseDistance = 0;
    _isMultTouch = false;
    _isTouchBegan = false;
}

}  // namespace game
