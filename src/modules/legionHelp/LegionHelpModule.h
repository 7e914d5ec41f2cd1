#pragma once
// The legion's help list: every open asks the server for the legion's open
// help requests; the module hears the list and the help replies itself and
// acts on accepted ones only.
#include <cstdint>

#include "framework/module/BasicModule.h"

namespace game {

class LegionHelpView;

class LegionHelpModule : public framework::BasicModule {
public:
    static constexpr int LEGION_MODULE = 22;
    static constexpr int64_t LIST_CMD = 220500;
    static constexpr int64_t HELP_CMD = 220501;
    static constexpr const char* HELPED_TOAST = "帮助成功！";

    explicit LegionHelpModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    LegionHelpView* getLegionHelpView() const;

private:
    void onListResp(const engine::Value& reply);
    void onHelpResp(const engine::Value& reply);
};

}  // namespace game
