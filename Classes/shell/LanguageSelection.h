#pragma once

#include "Classes/shell/ScreenLayer.h"

namespace pet {

/// The popup of flags over the title.
class LanguageSelection : public ScreenLayer, public Creatable<LanguageSelection> {
public:
    void init();
    void close();

private:
    void Button_TouchMethod(MenuItem& item);
    static void choose(int language);
};

} // namespace pet
