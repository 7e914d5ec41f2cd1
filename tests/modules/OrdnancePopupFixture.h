#pragma once
// The ordnance pop-ups over the game's real stores and layouts: a host panel
// on the troop screen's parent that offers every pop-up action and notes
// each call with the record's typeid, the part and piece records the hosts
// hand over, and readers of the pop-up's widgets.
#include <string>
#include <vector>

#include "TeamScreenFixture.h"
#include "component/OrdnancePopup.h"
#include "component/WatchOrdnanceHost.h"
#include "engine/ui/Text.h"
#include "game/proxy/PartsProxy.h"
#include "modules/team/panel/TeamWorkPanel.h"

namespace entrytest {

using engine::Value;

// A panel offering every action, noting each call with the part's or piece's typeid.
class HostPanel : public framework::BasicPanel, public component::WatchOrdnanceHost {
public:
    using BasicPanel::BasicPanel;
    void onPartTouchHandler(const Value& r) override { note("resolve", r); }
    void onStrengthTouchHandler(const Value& r) override { note("strengthen", r); }
    void onReformTouchHandler(const Value& r) override { note("remould", r); }
    void onWearTouchHandler(const Value& r) override { note("take off", r); }
    void onEquipTouchHandler(const Value& r) override { note("wear", r); }
    void onEvolveTouchHandler(const Value& r) override { note("evolve", r); }
    void onResolveTouchHandler(const Value& r) override { note("resolve piece", r); }
    void onCompoundTouchHandler(const Value& r) override { note("compound", r); }
    void onGetTouchHandler(const Value& r) override { note("get", r); }
    std::vector<std::string> calls;

private:
    void note(const char* what, const Value& r) { calls.push_back(what + (" " + std::to_string(r["typeid"].asInt()))); }
};

inline Value ordnancePart(int quality, int kind, int slot, int strength = 320, int strengthen = 0, int remould = 0) {
    return Value::map({{"id", "12345678"},
                       {"typeid", (quality - 1) * 1000 + kind * 100 + slot},
                       {"type", kind},
                       {"part", slot},
                       {"quality", quality},
                       {"strgthlv", strengthen},
                       {"remoulv", remould},
                       {"strength", strength},
                       {"position", 1}});
}

// The host's record of a part: on the ordnance screen a worn part, in the warehouse one to wear.
inline Value partRecord(const Value& p, bool wearable, bool recommended, bool onOrdnanceScreen) {
    Value record = Value::map({{"parts", p}, {"num", 1}, {"power", 403}, {"typeid", p["typeid"]}});
    if (wearable) record.set("equip", 1);
    record.set("isRecommendParts", recommended);
    record.set("isInPartsMainPanel", onOrdnanceScreen);
    return record;
}

inline Value pieceRecord(int64_t typeId, int64_t num) {
    return Value::map({{"piece", Value::map({{"typeid", typeId}, {"num", num}})},
                       {"num", num},
                       {"power", 404},
                       {"typeid", typeId}});
}

struct OrdnancePopupFixture : TeamScreenFixture {
    void SetUp() override {
        start();
        login({buildingRecord(1, 1, 5)});
        framework::BasicPanel& screen = openPanel<game::TeamWorkPanel>();
        host = engine::make<HostPanel>(screen.getView(), "OrdnanceHost", Value(), screen.getParent());
    }
    void TearDown() override {
        if (popup) popup->finalize();
        if (host) host->finalize();
    }
    game::PartsProxy& parts() { return *dynamic_cast<game::PartsProxy*>(game->getProxy("Parts")); }
    bool bright(const char* path) {
        engine::Widget* w = popup->getChildByName(path);
        return w && w->isBright() && w->isTouchEnabled();
    }
    bool visible(const char* path) { return shown(popup->getChildByName(path)); }
    std::string text(const char* path) {
        auto* label = dynamic_cast<engine::Text*>(popup->getChildByName(path));
        return label ? label->getString() : "<none>";
    }

    engine::RefPtr<HostPanel> host;
    engine::RefPtr<component::OrdnancePopup> popup;
};

}  // namespace entrytest
