/*
 * Assembles a fight out of separate pieces: HUD, level controller with its skill buttons, camera,
 * ground, doors, coins, pet and enemies. The pieces find one another through references stored in
 * their public fields, mostly on the GameManager, so the order of the calls matters: the
 * controller comes before the doors, and the doors before the pet, which copies them. build() runs
 * the pieces in such an order for a single fight and returns references to the main actors. The
 * level scene calls the same pieces with its own counts and order. Skill presses go from a button
 * through a weak reference to the matching GameManager method.
 */
#include "scenes/FightArena.h"

#include <nlohmann/json.hpp>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "enemies/BossInfo.h"
#include "enemies/Enemies.h"
#include "enemies/EnemiesDefine.h"
#include "enemies/EnemiesPooling.h"
#include "enemies/EnemyFactory.h"
#include "hero/BonusIconControl.h"
#include "hero/ButtonTimeCountDown.h"
#include "hero/Hero.h"
#include "hero/HeroFactory.h"
#include "hero/PetAnimation.h"
#include "hero/ScoreEffect.h"
#include "hero/UIHeroInfo.h"
#include "level/CameraFollow.h"
#include "enemies/Coin.h"
#include "level/FightSounds.h"
#include "level/GameManager.h"
#include "enemies/ListCoins.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/MeshRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/PickupPools.h"

namespace FightArenaBuilder {

namespace {
using zb::Color;
using zb::UiBuilder;
using zb::UiPlace;

// Cooldowns of the seven buttons, from content; sensible ones when the file is missing.
std::array<float, GameManager::kButtonCount> cooldowns() {
    std::array<float, GameManager::kButtonCount> out{2.0f, 6.0f, 8.0f, 25.0f, 30.0f, 12.0f, 20.0f};
    auto text = zb::Engine::current().content().loadText("Fight/SkillButtons");
    if (!text) return out;
    // Parsing runs with exceptions off, so broken text gives a discarded value instead of a throw.
    // That value is not an object, so it ends in the error branch below and the built-in times are
    // returned.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    const auto* list = j.is_object() && j.contains("cooldowns") ? &j["cooldowns"] : nullptr;
    // The list is taken by position, so a wrong length is refused as a whole rather than matched
    // to the wrong buttons.
    if (!list || !list->is_array() || list->size() != out.size()) {
        zb::Log::error("content Fight/SkillButtons needs seven cooldowns");
        return out;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto& v = (*list)[i];
        // An entry that is not a number keeps its built-in time: a list starting 3, "x", 9 gives
        // 3, 6 and 9 for the first three buttons.
        if (v.is_number()) out[i] = v.template get<float>();
    }
    return out;
}

zb::StateAnimator::Clip shake(const char* name, float seconds) {
    return {name, seconds, false, {}};
}

// The name serves both as the object's name and as the picture's key under "bonus/". Icons are 36
// wide on a step of 40, so the tenth, index 9, ends at 360 + 36 = 396 and still fits the 400-wide
// row. Icons start hidden, and the returned reference is what BonusIconControl is given to show
// them.
zb::Ref<zb::GameObject> icon(zb::GameObject& row, const char* name, int index) {
    auto& img = UiBuilder::image(row, name, UiPlace::at(static_cast<float>(index) * 40.0f, 0, 36, 36),
                                 std::string("bonus/") + name);
    img.gameObject().setActive(false);
    return img.gameObject().ref();
}

}  // namespace

// Makes the widgets and then stores references to them in UIHeroInfo, BonusIconControl and
// BossInfo, which do the updating. Later steps look these components up through their static
// accessors, so the HUD has to be built before the wave panel is linked to BossInfo.
void addHud(zb::Canvas& canvas) {
    auto& panel = UiBuilder::node(canvas, "HeroInfo", UiPlace::at(20, 16, 400, 110));
    auto& info = panel.gameObject().addComponent<UIHeroInfo>();
    UiBuilder::image(panel, "Avatar", UiPlace::at(0, 0, 90, 90), "avatar/hero");
    auto& hpBack = UiBuilder::image(panel, "HpBack", UiPlace::at(100, 10, 300, 24), "", Color::rgba(0, 0, 0, 0.6f));
    auto& hp = UiBuilder::image(hpBack, "HpFill", UiPlace::fill(2), "", Color::rgba(0.85f, 0.15f, 0.15f, 1));
    // A filled image is drawn in part, by its fill amount, so health can be shown without resizing
    // the rectangle. The label is added after the fill and so lies over it.
    hp.type = zb::ImageType::Filled;
    hp.fillMethod = zb::FillMethod::Horizontal;
    auto& expBack = UiBuilder::image(panel, "ExpBack", UiPlace::at(100, 42, 300, 14), "", Color::rgba(0, 0, 0, 0.6f));
    auto& exp = UiBuilder::image(expBack, "ExpFill", UiPlace::fill(2), "", Color::rgba(0.2f, 0.6f, 1, 1));
    exp.type = zb::ImageType::Filled;
    exp.fillMethod = zb::FillMethod::Horizontal;
    info.imgHP = hp.ref<zb::Image>();
    info.imgEXP = exp.ref<zb::Image>();
    info.txtHP = UiBuilder::text(hpBack, "HpText", UiPlace::fill(), "100%", 18).ref<zb::Text>();
    info.txtEXP = UiBuilder::text(expBack, "ExpText", UiPlace::fill(), "0%", 12).ref<zb::Text>();
    info.txtLevel = UiBuilder::text(panel, "Level", UiPlace::at(0, 70, 90, 30), "1", 22).ref<zb::Text>();
    auto& combo = UiBuilder::text(canvas, "Combo", UiPlace::corner({1, 0}, 260, 60, -16, 140), "", 40,
                                  Color::rgba(1, 0.85f, 0.2f, 1));
    auto& comboAnim = combo.gameObject().addComponent<zb::StateAnimator>();
    comboAnim.addClip({"count", 0.3f, false, {}});
    info.txtCombo = combo.ref<zb::Text>();
    info._comboCount = comboAnim.ref<zb::StateAnimator>();

    auto& row = UiBuilder::node(canvas, "BonusIcons", UiPlace::at(20, 130, 400, 36));
    auto& icons = row.gameObject().addComponent<BonusIconControl>();
    // The running index sets the place in the row, so the order of these lines is the order on
    // screen: exp at x 0, speedDown at 40, and mar last at 360.
    int i = 0;
    icons.exp = icon(row.gameObject(), "exp", i++);
    icons.speedDown = icon(row.gameObject(), "speedDown", i++);
    icons.hp = icon(row.gameObject(), "hp", i++);
    icons.def = icon(row.gameObject(), "def", i++);
    icons.att = icon(row.gameObject(), "att", i++);
    icons.speedUp = icon(row.gameObject(), "speedUp", i++);
    icons.coin = icon(row.gameObject(), "coin", i++);
    icons.timeUp = icon(row.gameObject(), "timeUp", i++);
    icons.toxic = icon(row.gameObject(), "toxic", i++);
    icons.mar = icon(row.gameObject(), "mar", i++);

    auto& bosses = UiBuilder::node(canvas, "BossInfo", UiPlace::corner({0.5f, 0}, 420, 116, 0, 76));
    auto& bossInfo = bosses.gameObject().addComponent<BossInfo>();
    // Builds one hidden boss row and writes its parts into the BossInfo fields passed by
    // reference. A swapped argument of the same type would still compile and fill the wrong boss's
    // field, so the order at the three calls matters.
    const auto slot = [&](const char* name, float y, float w, zb::Ref<zb::Text>& txt, zb::Ref<zb::Image>& fill,
                          zb::Ref<zb::Image>& portrait, zb::Ref<zb::GameObject>& obj) {
        auto& s = UiBuilder::node(bosses, name, UiPlace::at(0, y, w, 56));
        portrait = UiBuilder::image(s, "Avatar", UiPlace::at(0, 0, 52, 52), "").ref<zb::Image>();
        txt = UiBuilder::text(s, "Name", UiPlace::at(60, 0, w - 60, 22), "", 18, Color::white(),
                              zb::TextAlign::MiddleLeft)
                  .ref<zb::Text>();
        auto& back = UiBuilder::image(s, "HpBack", UiPlace::at(60, 26, w - 60, 20), "", Color::rgba(0, 0, 0, 0.6f));
        auto& f = UiBuilder::image(back, "HpFill", UiPlace::fill(2), "", Color::rgba(0.8f, 0.1f, 0.5f, 1));
        f.type = zb::ImageType::Filled;
        f.fillMethod = zb::FillMethod::Horizontal;
        fill = f.ref<zb::Image>();
        obj = s.gameObject().ref();
        s.gameObject().setActive(false);
    };
    // Boss and Boss1 share the place at y 0 and would cover each other if shown together. Boss2
    // sits at 60, 4 below the 56-high row above it, and ends at 116, the height of the whole
    // panel.
    slot("Boss", 0, 420, bossInfo.txtName, bossInfo.HP_fill, bossInfo.avatar, bossInfo.boss);
    slot("Boss1", 0, 420, bossInfo.txtNameBoss1, bossInfo.HP_fillBoss1, bossInfo.avatarBoss1, bossInfo.boss1);
    slot("Boss2", 60, 420, bossInfo.txtNameBoss2, bossInfo.HP_fillBoss2, bossInfo.avatarBoss2, bossInfo.boss2);
}

namespace {
// The button index ties everything together: it picks the name, the place, the cooldown, the
// "skill/" picture, the slot in btnTimeCountDowns and the case run on a click. The two tables must
// therefore keep the order of GameManager's kBtn constants.
void addSkillButtons(GameManager& gm, zb::Canvas& canvas) {
    const auto times = cooldowns();
    static const char* kNames[GameManager::kButtonCount] = {"BtnDash", "BtnSkill1", "BtnSkill2", "BtnPet",
                                                            "BtnAwk", "BtnSkill3", "BtnSkill4"};
    // Laid out in an arc left of the attack button, bottom right.
    static const float kPos[GameManager::kButtonCount][2] = {{-250, -40}, {-350, -60}, {-330, -170},
                                                             {-250, -260}, {-140, -300}, {-450, -90},
                                                             {-430, -210}};
    for (int i = 0; i < GameManager::kButtonCount; ++i) {
        auto& b = UiBuilder::button(canvas, kNames[i], UiPlace::corner({1, 1}, 88, 88, kPos[i][0], kPos[i][1]), "",
                                    {}, std::string("skill/") + std::to_string(i));
        auto& overlay = UiBuilder::image(b, "Cooldown", UiPlace::fill(), "", Color::rgba(0, 0, 0, 0.6f));
        overlay.type = zb::ImageType::Filled;
        // The dark overlay is a radial fill over the whole button, so the countdown can uncover
        // the picture like a clock hand. It is handed to ButtonTimeCountDown below together with
        // the seconds label.
        overlay.fillMethod = zb::FillMethod::Radial360;
        auto& label = UiBuilder::text(b, "Seconds", UiPlace::fill(), "", 24);
        auto& cd = b.gameObject().addComponent<ButtonTimeCountDown>();
        cd.time = times[static_cast<std::size_t>(i)];
        cd.img = overlay.ref<zb::Image>();
        cd.txt = label.ref<zb::Text>();
        // Dash and awk start usable; the other five start switched off. build() turns on the whole
        // set when allSkills is asked for.
        cd.isActive = i == GameManager::kBtnDash || i == GameManager::kBtnAwk;
        gm.btnTimeCountDowns[static_cast<std::size_t>(i)] = cd.ref<ButtonTimeCountDown>();
    }
    auto* g = &gm;
    for (int i = 0; i < GameManager::kButtonCount; ++i) {
        auto* button = canvas.gameObject().findChild(kNames[i])->getComponent<zb::Button>();
        // The handler holds a weak reference, not the controller itself, so a click that comes
        // after the controller is gone finds null and does nothing.
        const auto ref = g->ref<GameManager>();
        button->onClick.subscribe([ref, i] {
            GameManager* m = ref.get();
            if (!m) return;
            switch (i) {
                case GameManager::kBtnDash: m->skillSingle(); break;
                case GameManager::kBtnSkill1: m->skillUpgrade(); break;
                case GameManager::kBtnPet: m->callPetSupport(); break;
                case GameManager::kBtnAwk: m->awk(); break;
                // Skill 2, 3 and 4 come here and share one method, which tells them apart by the
                // button index.
                default: m->skillZephorb(i); break;
            }
        });
    }
}
}  // namespace

// Effects play from the controller's own source and music from a child's, so a looping track and
// short sounds do not share a clip or a loop flag. The turn, dying and boss tracks are stored as
// clips for the controller to switch to. The skill buttons need a Canvas on the given object;
// without one they are left out and btnTimeCountDowns stays unfilled.
GameManager& addGameManager(zb::GameObject& parentCanvas) {
    auto obj = zb::GameObject::create("GameManager");
    auto& effects = obj->addComponent<zb::AudioSource>();
    auto& music = zb::GameObject::create("Music", obj.get())->addComponent<zb::AudioSource>();
    auto& audio = zb::AudioBackend::current();
    music.clip = audio.clip("BattleMusic1");
    music.loop = true;
    auto& gm = obj->addComponent<GameManager>();
    gm._audio = effects.ref<zb::AudioSource>();
    gm.bgAudio = music.ref<zb::AudioSource>();
    gm._audioBgTurn1 = audio.clip("BattleMusic1");
    gm._audioBgTurn2 = audio.clip("BattleMusic2");
    gm._audioBgTurn3 = audio.clip("BattleMusic3");
    gm._audioBgHeroDyingOut = audio.clip("DyingOutMusic");
    gm._audioBossComing = audio.clip("BossComing");
    if (auto* canvas = parentCanvas.getComponent<zb::Canvas>()) addSkillButtons(gm, *canvas);
    return gm;
}

// Leaves the camera without a target and unknown to the controller: the caller sets cam.target,
// gm.cam and gm.camAnimator afterwards. The shake clips go on the camera object itself, which is
// where both scene builders fetch the animator from.
CameraFollow& addCamera() {
    auto obj = zb::GameObject::create("Main Camera");
    obj->transform().localPosition = {2.0f, 2.0f, -10.0f};
    obj->addComponent<zb::Camera>();
    auto& shakes = obj->addComponent<zb::StateAnimator>();
    shakes.addClip(shake("cameraVibrate1", 0.25f));
    shakes.addClip(shake("cameraVibrate2", 0.35f));
    shakes.addClip(shake("cameraVibrate3", 0.5f));
    shakes.addClip(shake("cameraVibrate4", 0.8f));
    auto& cam = obj->addComponent<CameraFollow>();
    auto bg = zb::GameObject::create("LayerBG2");
    auto& layer = bg->addComponent<zb::MeshRenderer>();
    layer.art = "bg/layer2";
    layer.sortingOrder = -950;  // the distant layer: over the sky, under the map's near scenery
    cam.layerBG2 = bg->ref();
    return cam;
}

void addGround() {
    auto ground = zb::GameObject::create("Ground");
    ground->tag = "platform";
    auto& c = ground->addComponent<zb::Collider2D>();
    // The box is 1 high and centred at y -0.5, which puts its top at y 0, the height where the
    // doors stand. It is 200 wide around x 30 and so runs from -70 to 130, well past both doors.
    c.setBox({200.0f, 1.0f}, {30.0f, -0.5f});
    c.isTrigger = false;
}

// Call it before addPet, which copies both door references from the controller. A pet built
// earlier would keep empty ones.
void addDoors(GameManager& gm, float left, float right) {
    auto l = zb::GameObject::create("DoorLeft");
    l->transform().localPosition = {left, 0.0f, 0.0f};
    // Behind every actor, a resting Grian (-100) included: enemies walk out of the gates.
    constexpr int kDoorOrder = -300;
    auto& leftArt = l->addComponent<zb::MeshRenderer>();
    leftArt.art = "door";
    leftArt.sortingOrder = kDoorOrder;
    auto r = zb::GameObject::create("DoorRight");
    r->transform().localPosition = {right, 0.0f, 0.0f};
    auto& rightArt = r->addComponent<zb::MeshRenderer>();
    rightArt.art = "door";
    rightArt.sortingOrder = kDoorOrder;
    gm.doorLeft = l->ref();
    gm.doorRight = r->ref();
}

// Fills a fixed pool: the coins are made once, fully wired, switched off and listed in ListCoins,
// so that a drop during the fight can reuse one instead of building it. The count is therefore the
// number of coins the pool starts with.
void addCoins(int count) {
    auto holder = zb::GameObject::create("ListCoins");
    auto& list = holder->addComponent<ListCoins>();
    for (int i = 0; i < count; ++i) {
        auto obj = zb::GameObject::create("Coin" + std::to_string(i), holder.get());
        auto& body = obj->addComponent<zb::Rigidbody2D>();
        body.setGround(0.15f);
        body.drag = 0.5f;
        auto& box = obj->addComponent<zb::Collider2D>();
        box.setCircle(0.25f);
        // The picture sits on a child, apart from the body and collider on the parent, and Coin
        // gets its own reference to it. It can be moved or hidden without touching the physics.
        auto sprite = zb::GameObject::create("Sprite", obj.get());
        sprite->addComponent<zb::MeshRenderer>().art = "coin";
        auto& spin = obj->addComponent<zb::StateAnimator>();
        spin.addClip({"coinAnimation", 0.6f, true, {}});
        auto eff = zb::GameObject::create("Sparkle", obj.get());
        eff->addComponent<zb::MeshRenderer>().art = "fx/coinSparkle";
        eff->setActive(false);
        auto& sound = obj->addComponent<zb::AudioSource>();
        sound.clip = zb::AudioBackend::current().clip("CoinPickup");
        auto& coin = obj->addComponent<Coin>();
        coin.rigid = body.ref<zb::Rigidbody2D>();
        coin.box = box.ref<zb::Collider2D>();
        coin._sprite = sprite->ref();
        coin._animator = spin.ref<zb::StateAnimator>();
        coin.eff = eff->ref();
        coin._audio = sound.ref<zb::AudioSource>();
        // The label comes from the enemies' number builder, and the coin takes the first of the
        // texts it returns. The list is used without a check, so it must hold at least one.
        auto& number = *EnemyFactory::addNumbers(*obj, "Number", 0.8f).txts.front();
        coin.txtCoin = number.ref<Set_number_show>();
        obj->setActive(false);
        list.coins.push_back(coin.ref<Coin>());
    }
}

// The pet is two objects deep: an outer carrier that is switched on and off, and the visual inside
// it with the skeleton, sounds and PetAnimation. Everything is built and wired first, then the
// carrier is hidden, which hides all below it. The controller gets both, the carrier to show the
// pet and the component to drive it.
PetAnimation& addPet(GameManager& gm) {
    auto carrier = zb::GameObject::create("PetCarrier");
    auto visual = zb::GameObject::create("Pet", carrier.get());
    visual->addComponent<zb::MeshRenderer>().art = "pet";
    visual->addComponent<zb::SkeletonAnimation>().setData("Anim/Pet");
    auto call = zb::GameObject::create("PetCall", visual.get());
    auto& callSound = call->addComponent<zb::AudioSource>();
    callSound.clip = zb::AudioBackend::current().clip("PetCall");
    auto laser = zb::GameObject::create("PetLaser", visual.get());
    auto& laserSound = laser->addComponent<zb::AudioSource>();
    laserSound.clip = zb::AudioBackend::current().clip("PetLaser");
    laserSound.loop = true;
    auto& pet = visual->addComponent<PetAnimation>();
    pet.doorLeft = gm.doorLeft;
    pet.doorRight = gm.doorRight;
    pet._audioPet = callSound.ref<zb::AudioSource>();
    pet._audioLaser = laserSound.ref<zb::AudioSource>();
    auto root = zb::GameObject::create("Root", visual.get());
    auto& box = EnemyFactory::addBox(*root, "boxFake", {1.6f, 6.0f, 0.0f, -1.0f}, "Pet", false);
    pet.boxFake = box.ref();
    // Effects hang under the pet's root, so they move with it, and start hidden. The two beams use
    // the same picture and differ here in their object name alone.
    const auto fx = [&](const char* name, const char* art) {
        auto o = zb::GameObject::create(name, root.get());
        o->addComponent<zb::MeshRenderer>().art = art;
        o->setActive(false);
        return o->ref();
    };
    pet.effect = fx("Effect", "fx/petGlow");
    pet.bem = fx("Beam", "fx/petBeam");
    pet.bem1 = fx("BeamLeft", "fx/petBeam");
    carrier->setActive(false);
    gm.petCarrier = carrier->ref();
    gm.pet = pet.ref<PetAnimation>();
    return pet;
}

// Returns null when the factory knows no such code, so callers have to check. The level and the
// definition are set before activateEnemy runs, because that call puts the enemy in play and they
// must be in place by then.
Enemies* spawnEnemy(GameManager& gm, const std::string& code, int level, float x) {
    Enemies* e = EnemyFactory::create(code);
    if (!e) return nullptr;
    gm.enlist(*e);
    e->level = level;
    // Without a running data hub, or without its enemy table, the enemy keeps the definition it
    // was created with.
    if (DataHolder* hub = DataHolder::Instance(); hub && hub->enemiesDefine) {
        e->_enemyDefine = hub->enemiesDefine->getEnemies(code);
    }
    // activateEnemy takes its place from an object, such as a door, so a bare one is made at x for
    // the call and destroyed right after it.
    auto door = zb::GameObject::create("SpawnPoint");
    door->transform().localPosition = {x, 0.0f, 0.0f};
    gm.activateEnemy(*e, *door);
    zb::GameObject::destroy(door.get());
    return e;
}

FightArena build(const FightArenaOptions& options) {
    FightSounds::registerAll();
    GameConfig::numModeGame = static_cast<std::uint8_t>(options.mode);
    // These flags are static and outlast a scene, so a pause or an ended fight left from an
    // earlier run has to be cleared before a new one starts.
    GameSave::gamePasue = false;
    GameSave::endGame = false;
    // The pool is shared through its instance, so a second one is not made when it is already
    // there.
    if (!EnemiesPooling::instance()) zb::GameObject::create("EnemiesPooling")->addComponent<EnemiesPooling>();
    addGround();
    auto& canvas = UiBuilder::canvas("FightHud");
    addHud(canvas);
    // The arena has no wave-progress panel of its own: a stand-in gives the boss panel one to hide.
    if (BossInfo* info = BossInfo::instance()) {
        auto& map = UiBuilder::image(info->gameObject(), "UI_Map", UiPlace::centered(400, 40), "mapTurn");
        info->UI_Map = map.gameObject().ref();
    }
    auto& gm = addGameManager(canvas.gameObject());
    // The level scene leaves this flag alone; here the controller is told not to play a level, as
    // the single enemy is spawned below.
    gm.playsLevel = false;
    if (options.allSkills) {
        for (auto& b : gm.btnTimeCountDowns) b->isActive = true;
    }
    addDoors(gm, -5.5f, 22.5f);
    auto& cam = addCamera();
    gm.cam = cam.ref<CameraFollow>();
    gm.camAnimator = cam.gameObject().getComponent<zb::StateAnimator>()->ref<zb::StateAnimator>();
    addCoins(30);
    PickupPools::addRubies(gm, 4);
    PickupPools::addScrollDrops(gm, 2);
    PickupPools::addMaterialDrops(gm, 6);
    // Runs after addDoors for the sake of the door references, and before the enemy is spawned.
    auto& pet = addPet(gm);
    Hero& hero = HeroFactory::create(options.heroX);
    gm.attachHero(hero);
    cam.target = hero.gameObject().ref();
    FightArena arena;
    arena.gameManager = gm.ref<GameManager>();
    arena.hero = hero.ref<Hero>();
    arena.camera = cam.ref<CameraFollow>();
    arena.pet = pet.ref<PetAnimation>();
    arena.hud = UIHeroInfo::Instance() ? UIHeroInfo::Instance()->ref<UIHeroInfo>() : zb::Ref<UIHeroInfo>();
    arena.bossInfo = BossInfo::instance() ? BossInfo::instance()->ref<BossInfo>() : zb::Ref<BossInfo>();
    // arena.enemy stays an empty reference both when no code was given and when the code is
    // unknown, so users of the result have to test it.
    if (!options.enemyCode.empty()) {
        if (Enemies* e = spawnEnemy(gm, options.enemyCode, options.enemyLevel, options.enemyX)) {
            arena.enemy = e->ref<Enemies>();
        }
    }
    return arena;
}

}  // namespace FightArenaBuilder
