#pragma once
// What the city's full-screen panels ask of the view that holds them: while
// one shows, the city, the toolbar and the role bar are hidden; when it
// hides they show again.
namespace game {

class CityCover {
public:
    virtual ~CityCover() = default;
    virtual void showFullScreenPanel() = 0;
    virtual void hideFullScreenPanel() = 0;
};

}  // namespace game
