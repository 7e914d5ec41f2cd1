#pragma once
// One block of mixed content: text runs (own size and colour, optional
// underline and click data), inline images, looping frame animations and
// line breaks. Every character is measured once per label and font size
// (never by making textures), lines break at the line width (anywhere in
// Chinese, at the last space in Latin words), same-coloured characters of a
// line become one text widget, and the label sizes and anchors itself by
// its alignment. Widgets come from three pools that later layouts reuse, so
// a label keeps at most the widgets its largest layout needed.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "component/rich/RichDic.h"
#include "engine/core/Value.h"
#include "engine/draw/DrawNode.h"
#include "engine/ui/Layout.h"

namespace chat {

struct RichLabelAlign {
    static constexpr int design_center = 1;
    static constexpr int real_center = 2;
    static constexpr int left_top = 3;
    static constexpr int limit_center = 4;
};

class RichLabel : public engine::Layout {
public:
    static constexpr int DEFAULT_FONT_SIZE = 22;
    static constexpr double LINE_HEIGHT = 27;
    static constexpr double DEFAULT_LINE_WIDTH = 600;
    static constexpr const char* FONT = "Arial";

    static engine::RefPtr<RichLabel> create();

    // `defaultColor`: a colour text or a colour record for texts without one.
    void setData(const engine::Value& elements, double width = 0, const engine::Value& defaultColor = {},
                 double underlineWidth = 1);
    void setCenterType(int mode) { _centerType = mode; }
    void setVerticalSpace(double pixels) { _verticalSpace = pixels; }
    void setOnClickHandle(std::function<void(const engine::Value& data)> handler) { _func = std::move(handler); }

    int getLines() const { return _lineNum; }
    double getRealWidth() const { return realLineWidth; }
    double getRealHeight() const { return realLineHeight; }
    double getDesignWidth() const { return lineWidth; }
    engine::Node* getContainer() { return this; }
    engine::DrawNode* getDrawNode();
    void clean();
    void dispose();
    // Widgets made so far, of every kind (pooled ones included).
    std::size_t pooledWidgets() const { return dic_lab.size() + dic_img.size() + dic_sprite.size(); }
    std::size_t measuredSizes() const { return _strCharSizeMap.size(); }

    // "#RRGGBB" or "RRGGBB"; a text of fewer than six digits gives white.
    static engine::Color3B str2Color(const std::string& text);

protected:
    RichLabel();

private:
    enum class Kind { Text, Image, Anim, Newline };
    struct Piece {
        Kind kind = Kind::Text;
        std::string str;  // the character, the image or the animation prefix
        double width = 0, height = 0;
        int fontSize = DEFAULT_FONT_SIZE;
        engine::Color3B color{255, 255, 255};
        bool underline = false;
        engine::Value data;
        double dt = 0.1;
        engine::Vec2 pos;
    };

    engine::Size measureChar(const std::string& ch, int fontSize);
    void layoutLines();
    engine::Node* takeWidget(RichDic& dic, const char* prefix, Kind kind);
    void onWidgetTouch(engine::Node* widget);

    int _lineNum = 1;
    RichDic dic_lab, dic_img, dic_sprite;
    int _centerType = RichLabelAlign::design_center;
    double _verticalSpace = 0;
    std::map<std::string, engine::Size> _strCharSizeMap;
    double lineWidth = 0;
    double lineSize = 1;
    double realLineWidth = 0, realLineHeight = 0;
    std::vector<Piece> _elemRenderMap;
    std::vector<std::vector<Piece>> lineMap;
    std::function<void(const engine::Value&)> _func;
    engine::RefPtr<engine::DrawNode> _drawNode;
};

}  // namespace chat
