#pragma once
// The square head pictures of a player list's rows. List rows are pooled and
// drawn again for other players, so each holder keeps one head: made on the
// row's first drawing, handed the next player's icon on every later one. The
// heads have no pendant and no frame button; icon 0 draws the default head
// and 1 the system-notice head. The panel that draws the rows owns the set
// and finalizes it with itself.
#include <map>

#include "component/UIHeadImg.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {
class Node;
}

namespace component {

class RowHeads {
public:
    // The holder's head showing the icon number; null without a holder.
    UIHeadImg* showSquare(UiServices& services, engine::Node* holder, const engine::Value& iconId,
                          framework::BasicPanel* panel);
    // Finalizes every head and forgets the holders.
    void finalize();

private:
    std::map<const engine::Node*, engine::RefPtr<UIHeadImg>> _heads;
};

}  // namespace component
