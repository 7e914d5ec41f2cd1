#pragma once
// The new-player gift on the layout "UIGuideReward": the gift's four items
// (fixed, whatever the server's push holds) in the holders
// "mainPanel/rewardPanel/iconContainer<1-4>" with their counts and names,
// and the claim button "mainPanel/rewardBtn". The claim (and hide) sends the
// gift claim through the sender and takes the popup away 30 ms later. The
// caller holds the popup; the timer and the button hold it weakly.
//
// It also owns what both gift popups share: the gift and the loading of the
// layout, whose root's direct children of z-order 0 come up to 1 and take no
// touches (so a dim layer at 0 stays beneath them).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"

namespace component {

class UIIcon;
struct UiServices;

class UIGuideReward : public engine::Ref {
public:
    using Sender = std::function<void(int moduleId, int64_t cmdId, const engine::Value& record)>;
    static constexpr const char* LAYOUT = "UIGuideReward";
    static constexpr int GIFT_MODULE = 2;
    static constexpr int64_t GIFT_CLAIM = 20301;
    static constexpr int FINALIZE_DELAY_MS = 30;

    // The gift as reward records {power, typeid, num}, in the order shown.
    static engine::Value gift();
    // The layout under `parent`, children raised as above; null when it cannot be read.
    static engine::RefPtr<engine::Widget> loadLayout(UiServices& services, engine::Node* parent);

    UIGuideReward(UiServices& services, engine::Node* parent, Sender sender);
    ~UIGuideReward() override;

    // Sends the claim, then finalizes 30 ms later.
    void hide();
    // Releases the layout's animations and takes the layout away.
    void finalize();

    engine::Widget* getRoot() const { return _root.get(); }

private:
    UiServices& _services;
    Sender _sender;
    engine::WeakRef<engine::Widget> _root;
    std::vector<engine::RefPtr<UIIcon>> _icons;
};

}  // namespace component
