#pragma once

#include "desktop/input/Pointers.h"
#include "engine/platform/Host.h"

namespace desktop {

/// Shows shared pictures and switches multi-touch. A phone's other services do nothing here.
class DesktopHost : public engine::Host {
public:
    explicit DesktopHost(Pointers& switched) : pointers(switched) {}

    std::optional<engine::HostValue> call(const engine::HostCall& call) override;
    void showMessageBox(const std::string& title, const std::string& text) override;
    std::string languageCode() const override;

private:
    Pointers& pointers;
};

} // namespace desktop
