#pragma once
// The icons of a list's rows. List rows are pooled and drawn again for other
// records, so each row keeps one icon: made under its holder on the row's
// first drawing, handed the new record on every later one. The panel that
// draws the rows owns the set and finalizes it with itself.
#include <map>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {
class Node;
}

namespace component {

class RowIcons {
public:
    // The row's icon, showing `record`; null without a holder.
    UIIcon* show(UiServices& services, const engine::Node* row, engine::Node* holder,
                 const engine::Value& record, const UIIconOptions& options = {});
    // The same, the icon standing at its holder's centre.
    UIIcon* showCentred(UiServices& services, const engine::Node* row, engine::Node* holder,
                        const engine::Value& record, const UIIconOptions& options = {});
    // The icon a row shows, or null before the row's first drawing.
    UIIcon* of(const engine::Node* row) const;
    // Finalizes every icon and forgets the rows.
    void finalize();

private:
    std::map<const engine::Node*, engine::RefPtr<UIIcon>> _icons;
};

}  // namespace component
