#include "component/UIOtherIcon.h"

#include "component/QualityIconParts.h"
#include "framework/utils/PlainText.h"

namespace component {

UIOtherIcon::UIOtherIcon(UiServices& services, engine::Node* container, const engine::Value& record)
    : Ref("UIOtherIcon"), _services(services), _container(container) {
    updateData(record);
}

void UIOtherIcon::updateData(const engine::Value& record) {
    engine::Node* container = _container.get();
    if (!container) return;
    container->removeAllChildren();
    const int quality = record["color"].asInt32(1);
    addQualityParts(_services, container,
                    "images/pullBarActivity/0" + framework::plainText(record["typeid"]) + ".png",
                    quality);
    if (record["num"].asInt() > 0) updateIconNum(record["num"].asInt(), quality);
}

void UIOtherIcon::updateIconNum(int64_t count, int quality) {
    if (engine::Node* container = _container.get())
        addCountBadge(_services, container, count, quality);
}

}  // namespace component
