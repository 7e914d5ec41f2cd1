// The map and touch experiments of the test state.
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "component/UiServices.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TileMap.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/utils/ColorUtils.h"
#include "game/Game.h"
#include "game/manager/TextureManager.h"
#include "game/states/test/GraphMap.h"
#include "game/states/test/MainScene.h"
#include "game/states/test/TestState.h"

namespace game {
namespace {

// What a picked tile turns into: the gid to write into the layer and the colour for its sprite.
struct TileColour {
    std::uint32_t gid;
    engine::Color3B colour;
};

// Keyed by tile id; a later entry of one id replaces the earlier.
std::map<std::string, TileColour> tileColours() {
    using framework::ColorUtils;
    std::map<std::string, TileColour> table;
    const std::pair<const char*, TileColour> entries[] = {
        {"000_000", {1, ColorUtils::wordRedColor}},   {"000_001", {2, ColorUtils::wordOrangeColor}},
        {"001_001", {1, ColorUtils::wordRedColor}},   {"002_002", {2, ColorUtils::wordBlueColor}},
        {"003_001", {1, ColorUtils::wordGreenColor}}, {"001_001", {1, ColorUtils::wordGreenColor}},
        {"000_002", {2, ColorUtils::wordBlueColor}},
    };
    // Assignment overwrites an existing key, where insert would keep the first entry. The seven
    // entries therefore give six keys, and 001_001 ends up green, not red.
    for (const auto& [id, colour] : entries) table[id] = colour;
    return table;
}

// The mining map: a view of 613 x 570 over 255 tiles of 101 points each way, with a header
// above the map.
struct MiningArea {
    // Applied to the map's width and height alone; the header keeps its own height.
    double scale = 1;
    double viewWidth = 613, viewHeight = 570;
    // At scale 1 each side is 255 * 101 = 25755 points.
    double mapWidth = 255 * 101, mapHeight = 255 * 101;
    // Stays 0 until the header picture is loaded and measured, which has to happen before the
    // scroll area is sized.
    double headHeight = 0;
};

// The scroll area holds the scaled map and the header, which stands on the map's top edge.
void updateInnerContainerSize(const MiningArea& area, engine::ScrollView& scroll,
                              engine::Node& head) {
    // The header rides on the scaled top edge. At scale 1 it stands at y 25755 and the area is
    // 25755 plus the header's height; at scale 0.5 it would stand at 12877.5.
    head.setPositionY(area.mapHeight * area.scale);
    scroll.setInnerContainerSize(
        engine::Size(area.mapWidth * area.scale, area.mapHeight * area.scale + area.headHeight));
}

// Prints the number of touches of every began and moved event, ahead of the scene's listeners.
engine::RefPtr<engine::EventListenerTouchAllAtOnce> touchCounter(
    std::function<void(std::size_t)> print) {
    auto counter = engine::EventListenerTouchAllAtOnce::create();
    // One handler serves both events, so began and moved touches are reported alike. It copies the
    // print function, which therefore lives as long as the listener.
    auto count = [print](const std::vector<engine::Touch*>& touches) { print(touches.size()); };
    counter->onTouchesBegan = count;
    counter->onTouchesMoved = count;
    engine::Director::current()->getTouchDispatcher().addEventListenerWithFixedPriority(counter,
                                                                                        -100);
    // The caller keeps the result; both callers put it into the state's _fixedListeners.
    return counter;
}

}  // namespace

// Makes the key of a tile, column first, padded to three digits: column 0 and row 1 give 000_001.
// The keys in tileColours are written in this form, so the two must change together.
std::string TestState::tileId(int column, int row) {
    char id[16];
    // The size limit keeps the text within the buffer. Three digits are a minimum, so column 1000
    // gives 1000_001.
    std::snprintf(id, sizeof id, "%03d_%03d", column, row);
    return id;
}

// Shows a tile map in a scroll view, with buttons on its objects and tiles that can be picked by
// touch. The objects are handled before the map enters the scroll view; the buttons are children
// of the map and scroll with it.
void TestState::testTiledMap() {
    print("··· -- 瓦片地图测试 .....................");
    const std::string path = "map/map2.tmx";
    auto map = engine::TileMap::create(path);
    // A missing map is reported and the routine ends before anything is added to the scene.
    if (!map) {
        print("···tmxTiledMap = nil...  " + path);
        return;
    }
    const engine::Size tile = map->getTileSize();
    // The map's full size in points: 40 x 30 tiles of 32 x 32 would give 1280 x 960. It becomes
    // the scroll area below.
    const engine::Size pixels(map->getMapWidth() * tile.width, map->getMapHeight() * tile.height);
    engine::TileMapLayer* layer = map->getLayer("layer");

    if (const engine::TmxObjectGroup* group = map->getObjectGroup("Objects")) {
        for (std::size_t i = 0; i < group->objects.size(); ++i) {
            const engine::TmxObject& object = group->objects[i];
            // Looks at a property named type_wood, which is separate from the object's type tested
            // further down. It leads to a message only.
            auto wood = object.properties.find("type_wood");
            if (wood != object.properties.end() && wood->second == "true")
                print("00 ··· 发现木头对象 " + std::to_string(i));
            // An object without a type ends the whole loop, so the objects after it get no button
            // either.
            if (object.type.empty()) {
                print("···当前对象不用处理" + std::to_string(object.id) + object.name);
                break;
            }
            // The default picture, kept by iron, stone and steel and by unknown types not named
            // color; wood alone swaps it.
            std::string image = "images/map/res1.png";
            if (object.type == "type_wood") {
                image = "images/map/res3.png";
            } else if (object.type != "type_iron" && object.type != "type_stone" &&
                       object.type != "type_steel" && object.name == "color") {
                // Turns the object's rectangle from points into whole tiles, rounding down: x 70
                // with tiles 32 wide gives column 2.
                const int x0 = static_cast<int>(std::floor(object.x / tile.width));
                const int y0 = static_cast<int>(std::floor(object.y / tile.height));
                const int w = static_cast<int>(std::floor(object.width / tile.width));
                const int h = static_cast<int>(std::floor(object.height / tile.height));
                // Object rows count from the bottom and layer rows from the top, hence the flip in
                // the lookup: in a map of 30 rows, y 0 is layer row 29. Without a layer the loop
                // does not run, and places without a tile are passed over.
                for (int y = y0; y < y0 + h && layer; ++y)
                    for (int x = x0; x < x0 + w; ++x)
                        if (engine::Sprite* sprite =
                                layer->getTileAt(x, map->getMapHeight() - y - 1))
                            sprite->setColor(framework::ColorUtils::wordBlueColor);
                // Colouring ends the loop as well, so one such object is handled and it gets no
                // button.
                break;
            }
            auto button = createAtlasButton(image);
            button->setPosition({object.x, object.y});
            button->addTouchEventListener([this](engine::Widget*, engine::TouchEventType type) {
                if (type != engine::TouchEventType::Ended) return;
                print("=== onSpriteBtnTouch ended");
                showSysMessage("=== onSpriteBtnTouch ended", engine::Value(), 0);
            });
            map->addChild(button);
        }
    } else {
        print("当前地图没有对象 ··· ");
    }

    auto scroll = engine::ScrollView::create();
    scroll->setDirection(engine::ScrollDirection::Both);
    scroll->setAnchorPoint({0, 0});
    scroll->setContentSize(engine::Size(640, 960));
    scroll->setInnerContainerSize(pixels);
    // The map goes into the inner container, not the scroll view itself, so that it moves with the
    // scrolling.
    scroll->getInnerContainer()->addChild(map);
    // The listener refers to the map weakly and does nothing once the map is gone.
    engine::WeakRef<engine::TileMap> mapRef(map.get());
    scroll->addTouchEventListener(
        [this, mapRef](engine::Widget* sender, engine::TouchEventType type) {
            engine::TileMap* tiles = mapRef.get();
            if (type != engine::TouchEventType::Ended || !tiles) return;
            pickTile(*tiles, sender->getTouchEndPosition());
        });
    getGameScene()->addChild(scroll);

    _fixedListeners.push_back(touchCounter([this](std::size_t touches) {
        print("  onTouchMoved   Number of touches: " + std::to_string(touches));
    }));
}

void TestState::testTouch() {
    MiningArea area;
    engine::RefPtr<engine::Widget> root =
        getOwnerGame()->uiServices().layouts.widgetFromFile("ui/mining_1.ExportJson");
    // Each lookup is guarded by the one before it, so a missing layout, bgPanel or miningPanel all
    // end in the single error below, before anything is added to the scene.
    engine::Widget* bgPanel = root ? root->getChildWidgetByName("bgPanel") : nullptr;
    engine::Widget* miningPanel = bgPanel ? bgPanel->getChildWidgetByName("miningPanel") : nullptr;
    if (!miningPanel)
        throw engine::GameError(
            "testTouch: no panel \"miningPanel\" under \"bgPanel\" in layout \"mining_1\"");
    getGameScene()->addChild(root);

    auto scroll = engine::ScrollView::create();
    scroll->setDirection(engine::ScrollDirection::Both);
    scroll->setContentSize(engine::Size(area.viewWidth, area.viewHeight));
    scroll->setBackGroundColorType(engine::BackGroundColorType::Solid);
    scroll->setBackGroundColor(engine::Color3B(0, 255, 0));
    miningPanel->addChild(scroll);

    TextureManager& textures = getOwnerGame()->textureManager();
    auto head = textures.createSprite("images/mining/headBg.png");
    head->setName("headImg");
    head->setAnchorPoint({0, 0});
    head->setPosition({0, area.mapHeight});
    engine::Node* inner = scroll->getInnerContainer();
    inner->addChild(head);
    // The header must be loaded before its height can be read, and the height must be known before
    // the next call sizes the area. That call also sets the header's y again, this time with the
    // scale.
    area.headHeight = head->getContentSize().height;
    updateInnerContainerSize(area, *scroll, *head);

    const std::string path = "mining/map.tmx";
    auto map = engine::TileMap::create(path);
    if (!map) throw engine::GameError("testTouch: no mining map " + path);
    inner->addChild(map);
    inner->addChild(engine::Node::create());
    // A missing layer or an empty place at column 1, row 1 only skips the change of picture; a
    // missing map has already thrown.
    if (engine::TileMapLayer* ground = map->getLayer("backgroud"))
        if (engine::Sprite* tile = ground->getTileAt(1, 1))
            textures.updateSprite(tile, "images/mining/t" + std::to_string(2401) + ".png");

    scroll->addTouchEventListener([this](engine::Widget*, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Ended) print("===");
    });
    _fixedListeners.push_back(touchCounter(
        [this](std::size_t touches) { print("Number of touches: " + std::to_string(touches)); }));
}

void TestState::testScene() {
    // The stencil is a rectangle from x 10 to 630 and y 0 to 900 in the clipping node's own space.
    // With the node at (0, 10), the visible window on the scene spans y 10 to 910.
    auto stencil = engine::DrawNode::create();
    stencil->drawPolygon({{10, 0}, {10, 900}, {630, 900}, {630, 0}}, engine::Color4F(1, 0, 0, 0.5),
                         1, engine::Color4F(0, 0, 1, 1));
    auto clip = engine::ClippingNode::create(stencil);
    auto layer = engine::LayerColor::create(engine::Color4B(238, 11, 187, 222));
    const std::pair<const char*, engine::Vec2> pictures[] = {
        {"map/3003.png", {0, 0}}, {"map/3004-1.png", {0, 0}}, {"map/3004-2.png", {290, 0}}};
    // Pictures are added in table order to the same layer, so where they overlap the later one is
    // on top.
    for (const auto& [file, at] : pictures) {
        auto picture = engine::Sprite::create(file);
        // With the anchor at zero, the places in the table are lower left corners.
        picture->setAnchorPoint({0, 0});
        picture->setPosition(at);
        layer->addChild(picture);
    }
    clip->addChild(layer);
    clip->setPosition({0, 10});
    getGameScene()->addChild(clip);
}

void TestState::testMainScene() {
    getGameScene()->addChild(MainScene::create(getOwnerGame()->textureManager()));
}

void TestState::testWarMap() {
    const std::string path = "map/war.tmx";
    auto map = engine::TileMap::create(path);
    if (!map) throw engine::GameError("test state: no war map " + path);
    auto scroll = engine::ScrollView::create();
    scroll->setDirection(engine::ScrollDirection::Both);
    scroll->setAnchorPoint({0, 0});
    scroll->setContentSize(engine::Size(640, 960));
    // A fixed area, twice the view each way, where testTiledMap works it out from the map's own
    // size.
    scroll->setInnerContainerSize(engine::Size(1280, 1920));
    scroll->getInnerContainer()->addChild(map);
    getGameScene()->addChild(scroll);
    GraphMap graph;
    // The graph is built from the loaded map's data, not from its nodes on the scene, and the
    // result goes to map.xml.
    writeDevFile("map.xml", graph.build(map->getMapInfo()));
}

// The world map needs its definitions, map and ground loaded and a panel of the map module to
// read its information panel from: the map module's own panel gives it all of them.
void TestState::testMap() { openModuleByName("MapModule", "MapPanel"); }

// Finds the tile under a touch, gives it the gid and colour listed for it, if any, and prints its
// key and gid. A tile without an entry keeps its gid and colour.
void TestState::pickTile(engine::TileMap& map, const engine::Vec2& world) {
    // Converting into the map's own space takes the scroll position into account, so the same
    // screen point picks another tile after scrolling.
    const engine::Vec2 at = map.convertToNodeSpace(world);
    const engine::Size tile = map.getTileSize();
    const int column = static_cast<int>(std::floor(at.x / tile.width));
    // Points count from the bottom and rows from the top. With 30 rows of height 32, y 40 gives
    // (960 - 40) / 32 = 28.75, which is row 28.
    const int row =
        static_cast<int>(std::floor((map.getMapHeight() * tile.height - at.y) / tile.height));
    engine::TileMapLayer* layer = map.getLayer("layer");
    if (!layer) return;
    std::uint32_t gid = layer->getTileGIDAt(column, row);
    // Static, so the table is built on the first pick that gets this far and reused afterwards.
    static const std::map<std::string, TileColour> colours = tileColours();
    auto entry = colours.find(tileId(column, row));
    if (entry != colours.end()) gid = entry->second.gid;
    // The gid is written before the sprite is fetched, so the colour goes onto the tile as it is
    // after the change. Without an entry this writes back the gid just read.
    layer->setTileGID(gid, column, row);
    if (entry != colours.end())
        if (engine::Sprite* sprite = layer->getTileAt(column, row))
            sprite->setColor(entry->second.colour);
    print(tileId(column, row) + " " + std::to_string(gid));
}

}  // namespace game
