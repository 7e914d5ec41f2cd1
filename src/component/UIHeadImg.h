#pragma once
// A player's head picture in a container, from a head record {icon, pendant,
// preName1, preName2, isCreatButton, isCreatCover, isSettingPanel}: numbers
// that the head-portrait or pendant table lacks become 101, 1 and 9999 show
// the system-notice head, and a cover frame or a tappable frame button goes
// over it. A record with the head and pendant numbers of the last drawing
// changes nothing; a cover or button, once made, stays.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace framework {
class BasicPanel;
}

namespace component {

struct UiServices;

class UIHeadImg : public engine::Ref {
public:
    static constexpr const char* HEAD_CHAT_ICON_PATH = "images/headChatIcon/%s.png";
    static constexpr const char* HEAD_SQUARE_FRAME = "images/gui/Frame_prop_1.png";
    static constexpr int DEFAULT_HEAD = 101;
    static constexpr int NOTICE_HEAD = 9999;

    UIHeadImg(UiServices& services, engine::Node* parent, const engine::Value& record,
              framework::BasicPanel* panel = nullptr);

    void updateData(const engine::Value& record);
    engine::Button* getButton() const { return _button.get(); }
    engine::ImageView* getHeadIcon() const { return _headImg.get(); }
    engine::ImageView* getCover() const { return _cover.get(); }
    engine::ImageView* getPendant() const { return _pendantImg.get(); }
    static std::string getHeadIconPath() { return HEAD_CHAT_ICON_PATH; }
    void setHeadScale(double s);
    void setScale(double s);
    void setHeadSquare(int64_t head);
    void updateHeadPendant(int64_t pendant, const std::string& folder);
    void finalize();

private:
    int64_t headNumber(const engine::Value& icon) const;
    int64_t pendantNumber(const engine::Value& pendant) const;
    void draw(int64_t head);

    UiServices& _services;
    engine::WeakRef<engine::Node> _parent;
    framework::BasicPanel* _panel;
    engine::Value _data;
    engine::Value _lastIcon;
    engine::Value _lastPendant;
    engine::RefPtr<engine::ImageView> _base;
    engine::RefPtr<engine::ImageView> _headImg;
    engine::RefPtr<engine::ImageView> _pendantImg;
    engine::RefPtr<engine::ImageView> _cover;
    engine::RefPtr<engine::Button> _button;
};

}  // namespace component
