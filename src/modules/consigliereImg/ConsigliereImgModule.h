#pragma once
// The counsellor gallery: every counsellor type, held or not, by quality.
// It follows no store event: each show draws the first tab afresh.
#include "framework/module/BasicModule.h"

namespace game {

class ConsigliereImgView;

class ConsigliereImgModule : public framework::BasicModule {
public:
    explicit ConsigliereImgModule(const std::string& stateName);

    void initModule() override;
    ConsigliereImgView* getConsigliereImgView() const;
};

}  // namespace game
