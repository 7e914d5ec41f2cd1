#pragma once
// The loader's view: its one panel, shown as the view is built, and the
// progress and size reports passed on to it. In update-loader mode (the
// update state) the panel also shows the download's size line.
#include "framework/module/BasicView.h"

namespace game {

class LoaderPanel;

class LoaderView : public framework::BasicView {
public:
    LoaderView(const engine::RefPtr<engine::Node>& root, bool isUpdateLoader)
        : BasicView(root, "LoaderView"), _isUpdateLoader(isUpdateLoader) {}

    bool isUpdateLoader() const { return _isUpdateLoader; }
    LoaderPanel* getLoaderPanel();
    void setProgress(double percent, bool noAction = false, double delay = -1);
    void setUpdateFileSize(const engine::Value& bytes, double percent);

protected:
    void registerPanels() override;
    void initView() override;

private:
    bool _isUpdateLoader;
};

}  // namespace game
