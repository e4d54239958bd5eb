#pragma once

#include "engine/platform/Application.h"

namespace pet {

class GameApplication : public engine::Application {
public:
    engine::ContextAttributes contextAttributes() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

} // namespace pet

/// The initialisation hook. A host calls it once, when its engine exists.
extern "C" void initPetPanda(void* hostEnvironment);
