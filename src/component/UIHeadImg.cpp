/*
 * Draws a head picture as a stack of images under one small base node centred in the container.
 * The constructor and later calls go through updateData, which compares the record with the last
 * drawing, maps its numbers to ones that have pictures, and has draw create or reload the images.
 * The square look and the pendant are separate calls that work on images draw has already made.
 * finalize takes the whole stack away through the base.
 */
#include "component/UIHeadImg.h"

#include "component/UiServices.h"
#include "framework/utils/PlainText.h"

namespace component {

using engine::Value;

namespace {

constexpr const char* BASE_IMAGE = "images/common/dot.png";
constexpr const char* COVER_IMAGE = "images/gui/Frame_head.png";
constexpr const char* SETTING_COVER_IMAGE = "images/gui/Bg_circletool.png";
constexpr const char* BUTTON_PRESSED_IMAGE = "images/gui/Frame_head2.png";

std::string imageIn(const std::string& folder, int64_t number) {
    return "images/" + folder + "/" + std::to_string(number) + ".png";
}

// Sized at once, as the first draw would.
engine::RefPtr<engine::ImageView> imageOf(game::TextureManager& textures, const std::string& path) {
    auto image = engine::ImageView::create();
    const engine::Size size = textures.updateImageView(image.get(), path);
    // A width of 0 leaves the new image at the size it was created with.
    if (size.width > 0) image->setContentSize(size);
    return image;
}

// A child's position counts from the base's corner: the head, its frame and
// its cover stand on the base's centre, which is the container's centre.
void addCentred(engine::Node& base, engine::Node& child) {
    const engine::Size size = base.getContentSize();
    child.setPosition(size.width / 2, size.height / 2);
    base.addChild(&child);
}

}  // namespace

UIHeadImg::UIHeadImg(UiServices& services, engine::Node* parent, const Value& record,
                     framework::BasicPanel* panel)
    : Ref("UIHeadImg"), _services(services), _parent(parent), _panel(panel) {
    updateData(record);
}

// Null becomes 101. The notice numbers are settled before the table lookup, so they need no row
// there; any other number without a row becomes 101 too.
int64_t UIHeadImg::headNumber(const Value& icon) const {
    if (icon.isNull()) return DEFAULT_HEAD;
    const int64_t n = icon.asInt();
    if (n == 1 || n == NOTICE_HEAD) return NOTICE_HEAD;
    return _services.configData.getInfoFindByOneKey("HeadPortraitConfig", "id", Value(n))
               ? n
               : DEFAULT_HEAD;
}

int64_t UIHeadImg::pendantNumber(const Value& pendant) const {
    if (pendant.isNull()) return DEFAULT_HEAD;
    const int64_t n = pendant.asInt();
    return _services.configData.getInfoFindByOneKey("PendantConfig", "id", Value(n)) ? n
                                                                                     : DEFAULT_HEAD;
}

void UIHeadImg::updateData(const Value& record) {
    // Stored even when the numbers match and nothing is drawn, so the next drawing reads the flags
    // and folder of the latest record.
    _data = record;
    // The raw numbers decide: a number replaced by its default draws again.
    if (record["icon"] == _lastIcon && record["pendant"] == _lastPendant) return;
    const int64_t head = headNumber(record["icon"]);
    const int64_t pendant = pendantNumber(record["pendant"]);
    // Only the head is drawn from here; the pendant number is just remembered, and its picture
    // comes from updateHeadPendant.
    draw(head);
    // The drawn number is kept, not the one received: icon 1 is stored as 9999, so another record
    // with 1 draws again while one with 9999 and the same pendant does not.
    _lastIcon = Value(head);
    _lastPendant = Value(pendant);
}

void UIHeadImg::draw(int64_t head) {
    const std::string folder = _data.has("preName1") ? _data["preName1"].asText() : "headIcon";
    game::TextureManager& textures = _services.textures;
    // The base is made once and joins the container only if that still exists; the other images
    // hang on it.
    if (!_base) {
        _base = imageOf(textures, BASE_IMAGE);
        if (engine::Node* parent = _parent.get()) {
            const engine::Size size = parent->getContentSize();
            _base->setPosition(size.width / 2, size.height / 2);
            parent->addChild(_base);
        }
    }
    const std::string path = imageIn(folder, head);
    if (!_headImg) {
        _headImg = imageOf(textures, path);
        addCentred(*_base, *_headImg);
    } else {
        _headImg->setContentSize(textures.updateImageView(_headImg.get(), path));
    }
    _base->setVisible(true);
    // A missing key is not true, so such a record goes on to the cover, which is made unless
    // isCreatCover says otherwise. A record that asks for a button gets no cover from this call.
    if (_data["isCreatButton"] == Value(true)) {
        if (!_button) {
            textures.getUIPlist(COVER_IMAGE);
            textures.getUIPlist(BUTTON_PRESSED_IMAGE);
            _button = engine::Button::create();
            textures.updateButtonNormal(_button.get(), COVER_IMAGE);
            textures.updateButtonPressed(_button.get(), BUTTON_PRESSED_IMAGE);
            if (auto frame = textures.getTextureFile(COVER_IMAGE))
                _button->setContentSize(frame->rect.size);
            _button->setTouchEnabled(true);
            addCentred(*_base, *_button);
        }
    } else if (_data["isCreatCover"].asBool(true) && !_cover) {
        // The picture is chosen only when the cover is first made; a later change of
        // isSettingPanel does not swap it.
        _cover =
            imageOf(textures, _data["isSettingPanel"].asBool() ? SETTING_COVER_IMAGE : COVER_IMAGE);
        addCentred(*_base, *_cover);
    }
}

// Scales the picture alone, inside its frame; setScale works on the base and so on everything.
void UIHeadImg::setHeadScale(double s) {
    if (_headImg) _headImg->setScale(s);
}

void UIHeadImg::setScale(double s) {
    if (_base) _base->setScale(s);
}

void UIHeadImg::setHeadSquare(int64_t head) {
    if (!_headImg) return;
    game::TextureManager& textures = _services.textures;
    // Lifts the picture above siblings left at z-order 0, such as the cover or button.
    _headImg->setLocalZOrder(1);
    // The number is used without a table check and is not remembered, so a later record with the
    // last drawn numbers leaves this square picture in place.
    _headImg->setContentSize(textures.updateImageView(
        _headImg.get(), "images/headChatIcon/" + std::to_string(head) + ".png"));
    if (_button) {
        textures.updateButtonNormal(_button.get(), HEAD_SQUARE_FRAME);
        textures.updateButtonPressed(_button.get(), HEAD_SQUARE_FRAME);
    } else if (_cover) {
        _cover->setContentSize(textures.updateImageView(_cover.get(), HEAD_SQUARE_FRAME));
    }
}

void UIHeadImg::updateHeadPendant(int64_t pendant, const std::string& folder) {
    if (!_base || !_headImg) return;
    _headImg->setVisible(true);
    const std::string path = imageIn(folder, pendant);
    if (!_pendantImg) {
        _pendantImg = imageOf(_services.textures, path);
        // Set once, from the first picture: one 40 high stands at y 40, and later pictures keep
        // that place whatever their height.
        _pendantImg->setPositionY(_pendantImg->getContentSize().height);
        _base->addChild(_pendantImg);
    } else {
        _pendantImg->setContentSize(_services.textures.updateImageView(_pendantImg.get(), path));
    }
}

void UIHeadImg::finalize() {
    // Makes a second call do nothing. The remembered numbers are not cleared, so a record
    // repeating them draws nothing afterwards either.
    if (!_base) return;
    _base->removeAllChildren();
    _base->removeFromParent();
    _base = nullptr;
    _headImg = nullptr;
    _pendantImg = nullptr;
    _cover = nullptr;
    _button = nullptr;
}

}  // namespace component
