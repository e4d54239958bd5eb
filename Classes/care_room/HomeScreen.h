#pragma once

#include "Classes/panda/Panda.h"
#include "Classes/shell/SettingsWheel.h"

namespace pet {

/// The care room, where the panda is stroked, fed, washed, put to sleep and played music.
class HomeScreen : public ScreenLayer, public Creatable<HomeScreen> {
public:
    void init();

    // Nothing in the room leads to these at present.
    void GoToStartupScene() { Home(); }
    /// For shelf buttons tagged 1001 for the shop and 1002 to 1005 for the fruits.
    void PannelMenuItem_touched(const Node& item);
    void PandaEatingEffect();
    void dustSound();
    void idealFoodSound();

private:
    using Callback = void (HomeScreen::*)();

    /// What lies in front of the furniture, from the back.
    enum Depth {
        heartsZ = 1,
        restingSoapZ,
        nightZ = 4,
        lampZ,
        heldFruitZ,
        heldSoapZ = 10,
        particlesZ = 100,
        wheelZ = 100,
        shopZ = 200,
    };

    /// A place on the shelf.
    struct Slot {
        /// 1 is the shop, and 2 to 5 are the fruits.
        int number = 0;
        Point home{};
        /// The picture that is touched, and the one that stays behind.
        Sprite* loose = nullptr;
        Sprite* icon = nullptr;
        bool isEaten = false;
    };

    struct DirtMarker {
        Sprite* spot = nullptr;
        Point home{};
        int rubsLeft = 9;
    };

    /// A recurring voice line, and the seconds until it is due.
    struct Cue {
        Callback line;
        float seconds;
    };

    // HomeScreen.cpp

    void buildFurniture();
    void buildSettingsWheel();
    Sprite* hangUp(const std::string& picture, Point nail);
    void poseForPicture(bool isPosing);
    void checkSoundOnOff();
    void animatePandaBody();
    void Home();
    void GoToTrickScene();
    void GoToMiniGamesScene();
    ActionPtr wobble() const;
    ActionPtr doublePulse() const;
    void beckonWith(Sprite* button) const;

    // Touches.cpp

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override { onTouchesEnded(touch); }
    /// For a box in design points, counted from the node's position.
    bool isTouchingNear(const Node* node, Rect box) const;
    void tapPanda();
    void releasePanda();
    void pressTricks();
    void pressMiniGames();
    void PandaTouchActive() { isPandaReady = true; }

    // Radio.cpp

    void buildRadio();
    void startRadio();
    void playRadioMusic();
    void musicTimer();
    void MusicTouchActive() { isRadioReady = true; }

    // Meters.cpp

    void loadProgress();
    void buildMeters();
    void Reload_Panda_Save_Data();
    void Update_Panda_User_Data();
    void Update_Panda_Smile();
    void Update_Panda_Energy();
    void saveEnergy() const;
    void gainEnergy(float percent);

    // Sleep.cpp

    void buildLamp();
    void Night_Lamp_Button_Action_Bedroom();
    void Sleep_Panda();
    void Wake_Up_Panda();
    void sleapPanda() { panda->Sliping_Expression(); }
    void Increse_Energy() { gainEnergy(0.5); }
    void showNight() const;
    void update(float seconds) override;
    void onExit() override;

    // Feeding.cpp

    void buildBowl();
    void buildFoodPanel();
    void toggleFoodPanel();
    void checkFoodTouch() { isBowlReady = true; }
    void resizeFoodPanel(const ActionPtr& resizing);
    /// Shows the shelf's pictures and deals them out, or hides and gathers them.
    void dealFruits(bool areShown);
    void showFruits(bool areShown);
    void touchFoodPanel();
    void dragFruit();
    void returnFruit();
    void useUp(Slot& fruit);
    void eat(Slot& fruit);
    void etingExpretions() { panda->Happy_Expression_Right(); }
    void displayFoodParticles();

    // Shop.cpp

    void buildShop();
    void buyFruitPannel();
    void goBack();
    void showShop(bool isOpen);
    void purchaseFruit(Slot& fruit, int price);

    // Washing.cpp

    void buildDirt();
    bool isClean() const;
    void startWashing();
    void SoapTouchActive() { isSoapReady = true; }
    void chooseMarker();
    void dragMarker();
    void rub();
    void releaseSoap();
    void returnSoap();
    void finishWashing();
    void playSoapSound();
    void displaySoapParticles();
    void displayCleanParticles();

    // Prompts.cpp

    void startPrompts();
    void stopPrompts();
    /// Plays one of the clips in place of the prompts and the lines called off, and cues the next.
    void say(const std::vector<const char*>& clips, const std::vector<Cue>& next,
             const std::vector<Callback>& calledOff = {});
    void talkOfWashing(const std::vector<const char*>& clips);
    void idealSound();
    void letsPlayMusicSound();
    void letsFeedFoodSound();
    void TrackPlaySound();
    void foodPannelSound();
    void foodEatingSound();
    void cleanSound();
    void buildThinkBubble();
    void thinkOf(const std::string& picture);
    void displayThinkbubble();
    void playExpretion();

    static constexpr float fruitScale = 0.5;
    /// What a finger holds floats this far above it, where the child can see it.
    static constexpr Point aboveFinger{0, 60};
    static constexpr float idleInterval = 2.5;
    static constexpr float thoughtInterval = 30;
    static constexpr auto lampThought = "lamp_bubble.png";

    SettingsWheel* wheel = nullptr;
    Sprite* tricksButton = nullptr;
    Sprite* miniGamesButton = nullptr;
    bool isTricksLocked = false;
    bool isMiniGamesLocked = false;

    Panda* panda = nullptr;
    /// Never shown.
    Sprite* pandaTapBox = nullptr;
    bool isPandaReady = true;
    bool wasPandaTapped = false;
    Sprite* thinkBubble = nullptr;

    int currentPandaNo = 0;
    ProgressBar* smileBar = nullptr;
    ProgressBar* energyBar = nullptr;

    Sprite* radio = nullptr;
    bool isRadioReady = true;
    int radioSeconds = 0;
    int radioTrack = 1;

    Button lamp;
    Menu* nightMenu = nullptr;
    bool isSleeping = false;
    EffectId snoring = 0;
    std::shared_ptr<Particles> sleepParticles;

    Sprite* bowl = nullptr;
    bool isBowlReady = true;
    Sprite* foodPanel = nullptr;
    std::array<Slot, 5> panelSlots;
    /// The one picked last, and whether a finger still holds it.
    Slot* pickedFruit = nullptr;
    bool isFruitPicked = false;

    std::vector<MenuItem*> shopItems;
    Menu* shopCloseMenu = nullptr;
    bool isShopOpen = false;

    Sprite* soapButton = nullptr;
    Sprite* soap = nullptr;
    bool isSoapReady = true;
    bool isWashing = false;
    ClippingNode* dustClipper = nullptr;
    Sprite* dustSprite = nullptr;
    std::vector<DirtMarker> dustMarkers;
    std::size_t touchedMarker = 0;
};

} // namespace pet
