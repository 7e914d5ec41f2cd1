#pragma once
// The batch resolve dialog: four boxes for the qualities 2, 3, 4 and 5 over
// the parts not worn (type 1) or every piece held (type 2). Each showing
// with a type clears the boxes and shows that type's captions. Confirming
// takes, in list order, the candidates whose quality is ticked (a piece's
// quality is its row's) and opens the resolve preview with them, or says
// there is nothing to resolve; the dialog closes either way.
#include <cstdint>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class PWBatchSelectPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PWBatchSelectPanel";
    static constexpr int CONTENT_HEIGHT = 320;
    static constexpr int TITLE_TEXT = 331;
    static constexpr int NOTHING_TEXT = 8232;
    static constexpr int BOXES = 4;
    // Box n ticks quality n + 1.
    static constexpr int64_t FIRST_QUALITY = 2;

    PWBatchSelectPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "PWBatchSelectPanel") {}

    void initPanel() override;
    void registerEvents() override;
    // data: the type, 1 parts or 2 pieces; none keeps the type of the last showing.
    void onShowHandler(const engine::Value& data) override;

    void onConfirmBtnClicked();
    void onCancelBtnClicked();
    // The candidates the ticked boxes take, in list order.
    engine::Value getSelection();
    int getType();

private:
    int64_t qualityOf(const engine::Value& candidate);

    int _type = 1;
};

}  // namespace game
