#pragma once
// The red-packet card: what the player got of a packet (or that it was
// gone), who sent it, and every share taken with its amount, from the layout
// "UIRetPacket" inside a 640 x 960 container centred on the screen. Opening
// scales the container up from 0 over 0.1 s and then fills the card; every
// fill drops the list holder 200 below its resting place and, 60 ms later,
// slides it back up over 0.3 s. The sender line is rebuilt only when the
// sender changes, so two packets of one sender in a row keep it.
//
// Contract. The chat view makes one on first need on its top UI layer and
// calls removeFromParent() when it is finalized; the close button hides it.
#include <optional>
#include <string>

#include "component/UISkin.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {
class Layout;
class ListView;
}  // namespace engine

namespace component {

struct UiServices;

class UIRetPacket : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UIRetPacket";
    static constexpr double WIDTH = 640, HEIGHT = 960;
    static constexpr double SLIDE = 200, SLIDE_TIME = 0.3, SLIDE_DELAY = 0.06;
    static constexpr double SENDER_WIDTH = 310;
    static constexpr int SENDER_FONT_SIZE = 27;
    static constexpr int GOT_TEXT = 250012, GONE_TEXT = 250022, LIST_TEXT = 250011;
    static constexpr int AMOUNT_TEXT = 250013, SENDER_TEXT = 250014;
    static constexpr const char* SUCCESS_IMAGES[] = {"mainPanel/Image_19_0", "mainPanel/Image_18",
                                                     "mainPanel/Image_19"};

    UIRetPacket(UiServices& services, engine::Node* parent);
    ~UIRetPacket() override;

    // rows [{name, num}], the sender's name, the amount got (null: nothing got).
    void show(const engine::Value& rows, const std::string& senderName, const engine::Value& amount);
    void hide();
    void removeFromParent();
    bool isVisible() const;
    engine::Widget* getChildByName(const std::string& path) { return _skin.getChildByName(path); }
    engine::Node* getContainer() const { return _container.get(); }
    // The sender line, null before the first fill.
    engine::Node* getSenderLine() const { return _sender.get(); }
    double getRestingY() const { return _restingY.value_or(0); }

private:
    void fill();

    UiServices& _services;
    engine::RefPtr<engine::Layout> _container;
    UISkin _skin;
    engine::RefPtr<engine::Widget> _rowTemplate;
    engine::RefPtr<engine::Node> _sender;
    std::string _shownSender;
    bool _hasSender = false;
    std::optional<double> _restingY;
    engine::Value _rows;
    std::string _senderName;
    engine::Value _amount;
};

}  // namespace component
