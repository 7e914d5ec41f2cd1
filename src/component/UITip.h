#pragma once
// The tip window: lines of coloured text in a dialog frame of the tip look,
// centred on the screen over a full-screen layer that closes it 10 ms after
// a tap anywhere, and that keeps the parent's widgets from the tap. A tip
// keeps itself alive until it closes or its tree is cleaned up, so screens
// hold no reference to it.
// It opens and closes at once; initAction and closeAction are the pop-up
// and its reverse on the frame for an owner that wants them.
#include <memory>
#include <string>
#include <vector>

#include "component/SelfHold.h"
#include "component/TipLineLabel.h"
#include "component/UISecLvPanelBg.h"
#include "component/UiServices.h"
#include "engine/core/Ref.h"
#include "engine/ui/Layout.h"

namespace component {

class UITip : public engine::Ref {
public:
    static constexpr int TAG = 9991;
    static constexpr double DEFAULT_MIN_HEIGHT = 240;
    static constexpr int CLOSE_DELAY_MS = 10;
    static constexpr double FRAME_PADDING = 40;

    static engine::RefPtr<UITip> create(UiServices& services, engine::Node* parent,
                                        double minHeight = DEFAULT_MIN_HEIGHT);
    ~UITip() override;

    // A tip of plain lines, one text each, in the tips' size and dark text colour.
    static void showPlainLines(UiServices& services, engine::Node* parent, const std::vector<std::string>& texts);

    void setAllTipLine(const engine::Value& lines) { setTip(lines); }
    void setTip(const engine::Value& lines);
    void onCloseTouch();
    void finalize();
    // The frame pops up with the text hidden; at the end `then` runs and the text shows.
    void initAction(const engine::Callback& then);
    // The text hides and the frame shrinks away; at the end `then` runs and the tip finalises.
    void closeAction(const engine::Callback& then);

    engine::Node* getRoot() const { return _root.get(); }
    engine::Node* getFrameNode() const { return _bagnode.get(); }
    UISecLvPanelBg& frame() { return *_bg; }
    TipLineLabel& label() { return *_tipLabel; }
    engine::Layout* getMainPanel() const { return _bg->getMainPanel(); }
    double centerY() const { return _centerY; }

private:
    UITip(UiServices& services, engine::Node* parent, double minHeight);
    void close();

    UiServices& _services;
    engine::RefPtr<engine::Node> _root;
    engine::RefPtr<engine::Layout> _layout;
    engine::RefPtr<engine::Node> _bagnode;
    std::unique_ptr<UISecLvPanelBg> _bg;
    engine::RefPtr<TipLineLabel> _tipLabel;
    double _minHeight;
    double _centerY = 480;
    SelfHold _self;
};

}  // namespace component
