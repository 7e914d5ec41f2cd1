#pragma once
// The counsellor recruiting: draws of two types, once or five times, at the
// server's prices; the counsellors drawn arrive by the change push, the
// reply names them for the result cards.
#include "framework/module/BasicModule.h"

namespace game {

class ConsigliereRecruitView;

class ConsigliereRecruitModule : public framework::BasicModule {
public:
    explicit ConsigliereRecruitModule(const std::string& stateName);

    void initModule() override;
    ConsigliereRecruitView* getConsigliereRecruitView() const;

    void onRecruitingResp(const engine::Value& reply);
};

}  // namespace game
