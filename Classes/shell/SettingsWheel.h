#pragma once

#include "Classes/shell/DesignLayer.h"
#include "Classes/shell/Sounds.h"

namespace pet {

/// The gear in the corner, which folds out a way back, the sound switch and the share button.
class SettingsWheel : public DesignLayer {
public:
    /// Design points.
    struct Layout {
        Point gear;
        Point leave;
        Point sound;
        Point share;
    };

    struct Settings {
        DesignSpace design;
        Layout layout;
        std::string leavePicture = "menu.png";
        /// Runs after the click of the first button.
        std::function<void()> leave;

        /// The size of the buttons after a fold.
        float foldedScale = 1;
        /// Whether a tap on the gear cuts short the fold that is under way.
        bool interruptsFolds = false;

        Volumes volumes{};
        bool clicksWhenUnmuted = false;

        Size pictureSize = windowSize();
        PngAlpha pictureAlpha = PngAlpha::Keep;
        std::string pathLogLabel = "File";
        /// Told just before (true) and after (false) the picture is taken.
        std::function<void(bool isPosing)> pose{};
    };

    explicit SettingsWheel(Settings settings);

    /// Shows `isSound` on the switch and sets the volumes by it.
    void showSoundSwitch();

private:
    enum class State { Closed, Open };

    void Setting();
    void fold(const Button& button, float wait, float halfTurn, float endScale) const;
    void fun_settingTouchOn() { setButtonsEnabled(true); }
    void fun_settingTouchOff() { setButtonsEnabled(false); }
    void setButtonsEnabled(bool isOn) const;

    void Leave();
    void Sound();
    void Share();
    bool takePicture(const std::filesystem::path& file);
    void shareAfterCapture();

    void update(float seconds) override;

    Settings settings;
    State settingsState = State::Closed;
    Button gear;
    Button leave;
    Button sound;
    Button share;
};

} // namespace pet
