// The heroine and the companion of the run scene, built in code and wired the way their scene
// content would hold them: placeholder sprites, the heroine's animator with the states and parameters
// her code and the sequences name, her lights (the main one on), the hidden start marker, her aim pivot
// and muzzle, the aim indicator, target icons, lock-on mark and effects that start hidden or shrunk to
// nothing, her full-charge indicator, the companion's landing points, her body collider and her move
// hit box. She is wired before she wakes, as scene content is. Her gun holders come from her own start and
// stay empty until the run record equips them. The companion gets its picture, animator, muzzle, reload gauge
// and the status its element explosions are reckoned with, wired before it wakes too (it makes its own chip
// root).
#include "game/combat/player/PlayerSceneObjects.h"

#include <iterator>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/enemies/ChargeEffect.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/flow/SoundHolder.h"

namespace game {

namespace {

constexpr const char* kSpriteLayers[] = {"Sprite_Body", "Sprite_Back", "Sprite_Front", "Sprite_Gun"};
constexpr engine::Vector2 kBodySize{0.1f, 0.14f};
constexpr const char* kBodySprite = "Heroine_Body";
constexpr engine::Vector3 kShotPos{0.0f, 0.06f, 0.0f};
constexpr engine::Vector3 kGunRest{0.0f, 0.0f, -0.2f};
constexpr engine::Vector2 kMoveHitBoxSize{0.06f, 0.06f};
constexpr const char* kChargeEffectSprites[] = {"ChargeEffect_0", "ChargeEffect_1", "ChargeEffect_2",
                                                "ChargeEffect_3"};
constexpr engine::Vector2 kChargeEffectSize{0.2f, 0.2f};
constexpr float kChargeEffectFrameTime = 0.05f;  // seconds
constexpr int kTargetIconCount = 2;
constexpr engine::Vector3 kCompanionLanding[] = {{0.12f, 0.12f, 0.0f}, {-0.12f, 0.12f, 0.0f}};
constexpr float kLightRadius[] = {1.0f, 0.6f};
constexpr const char* kCompanionSprite = "Zoriza_Body";
constexpr engine::Vector2 kCompanionSize{0.08f, 0.08f};
constexpr int kCompanionElement = 2;
constexpr engine::Vector3 kCompanionGaugeRoot{0.0f, 0.08f, 0.0f};
constexpr engine::Vector2 kCompanionGaugeSize{16.0f, 3.0f};

std::shared_ptr<const engine::AnimatorController> HeroineController() {
    using engine::AnimatorParameterType;
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* state : {"Idle", "Teleport", "Return", "AttackReady", "Aim_00_2_Ready"}) {
        controller->states.push_back(
            {.name = state, .length = 1.0f, .loop = true, .frameRate = 60.0f, .events = {}});
    }
    controller->parameters = {
        {"isAiming", AnimatorParameterType::Bool},     {"isAttackMode", AnimatorParameterType::Bool},
        {"isMoving", AnimatorParameterType::Bool},     {"AimRad", AnimatorParameterType::Int},
        {"AttackElement", AnimatorParameterType::Int}, {"Shot", AnimatorParameterType::Trigger},
        {"SkipShot", AnimatorParameterType::Trigger}};
    controller->defaultState = "Idle";
    return controller;
}

engine::GameObject* AddChild(engine::GameObject& parent, const std::string& name,
                             engine::Vector3 localPosition) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent);
    child->transform().SetLocalPosition(localPosition);
    return child;
}

void AddSprites(PlayerBase& heroine) {
    int order = 0;
    for (const char* layer : kSpriteLayers) {
        auto* sprite = AddChild(heroine.gameObject(), layer, {})->AddComponent<engine::SpriteRenderer>();
        sprite->sortingOrder = order++;
        heroine.Ren.emplace_back(sprite);
    }
    // Her body's placeholder look; the other layers stay empty until their art exists.
    heroine.Ren.front()->sprite = kBodySprite;
    heroine.Ren.front()->size = kBodySize;
    heroine.Ren.back()->transform().SetLocalPosition(kGunRest);
}

engine::GameObject* AddHidden(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* child = AddChild(parent, name, {});
    child->SetActive(false);
    return child;
}

engine::GameObject* AddShrunk(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* child = AddChild(parent, name, {});
    child->transform().SetLocalScale(engine::Vector3::Zero());
    return child;
}

void AddMarks(PlayerBase& heroine) {
    engine::GameObject& body = heroine.gameObject();
    engine::GameObject* indicator = AddShrunk(*heroine.AimRadObj, "RadSprite");
    indicator->AddComponent<engine::SpriteRenderer>()->color = engine::Color::White().WithAlpha(0.0f);
    heroine.RadSpriteObj = indicator;
    for (int index = 0; index < kTargetIconCount; ++index) {
        engine::GameObject* icon = AddHidden(body, "MoveTargetIcon_" + std::to_string(index));
        icon->AddComponent<engine::SpriteRenderer>();
        heroine.MoveTargetIconObj.emplace_back(icon);
    }
    heroine.LockOnMakerObj = AddHidden(body, "LockOnMaker");
    heroine.LockOnMakerObj->AddComponent<engine::SpriteRenderer>();
    heroine.InvinsibleEffect = AddShrunk(body, "InvinsibleEffect");
    heroine.ChargeRing = AddHidden(body, "ChargeRing");
    heroine.ChargeRing->transform().SetLocalScale(engine::Vector3::Zero());
    heroine.ChargeBar = AddChild(*heroine.ChargeRing, "ChargeBar", {});
}

// The full-charge indicator watches her red gun by itself; its sprite starts hidden.
void AddChargeEffect(PlayerBase& heroine) {
    engine::GameObject* holder = AddChild(heroine.gameObject(), "ChargeEffect", {});
    auto* sprite = holder->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = kChargeEffectSprites[0];
    sprite->size = kChargeEffectSize;
    sprite->SetEnabled(false);
    auto* indicator = holder->AddComponent<ChargeEffect>();
    indicator->Ren = sprite;
    indicator->Sprites.assign(std::begin(kChargeEffectSprites), std::end(kChargeEffectSprites));
    indicator->AnimSpeed = kChargeEffectFrameTime;
}

void AddMoveHitBox(PlayerBase& heroine) {
    engine::GameObject* box = AddChild(heroine.gameObject(), "MoveHitBox", {});
    box->SetTag("PlayerHitBox");
    box->SetLayer(engine::LayerMask::kPlayerHitBoxLayer);
    auto* collider = box->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(kMoveHitBoxSize);
    heroine.BoxCol = collider;
}

void AddLights(PlayerBase& heroine) {
    for (size_t index = 0; index < std::size(kLightRadius); ++index) {
        auto* light = AddChild(heroine.gameObject(), "Light_" + std::to_string(index), {})
                          ->AddComponent<engine::Light2D>();
        light->radius = kLightRadius[index];
        heroine.Light.emplace_back(light);
    }
    heroine.LightChange(0);
}

void AddPoints(PlayerBase& heroine) {
    engine::GameObject& body = heroine.gameObject();
    heroine.AimRadObj = AddChild(body, "AimRad", {});
    heroine.ShotPosObj = AddChild(body, "ShotPos", kShotPos);
    heroine.PlayerMakerEffect = AddChild(body, "MakerEffect", {});
    heroine.PlayerMakerEffect->SetActive(false);
    for (size_t index = 0; index < std::size(kCompanionLanding); ++index) {
        heroine.ZorizaPos.emplace_back(
            AddChild(body, "ZorizaPos_" + std::to_string(index), kCompanionLanding[index]));
    }
}

PlayerBase& CreateHeroine() {
    engine::GameObject* body = engine::GameObject::Create("Player");
    body->SetActive(false);
    body->SetTag("Player");
    auto* heroine = body->AddComponent<PlayerBase>();
    auto* collider = body->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(kBodySize);
    heroine->CharacterCol = collider;
    auto* animator = body->AddComponent<engine::Animator>();
    animator->SetController(HeroineController());
    heroine->PlayerAnim = animator;
    heroine->soundholder = body->AddComponent<SoundHolder>();
    AddSprites(*heroine);
    AddLights(*heroine);
    AddPoints(*heroine);
    AddMarks(*heroine);
    AddChargeEffect(*heroine);
    AddMoveHitBox(*heroine);
    body->SetActive(true);
    return *heroine;
}

std::shared_ptr<const engine::AnimatorController> CompanionController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states.push_back(
        {.name = "Idle", .length = 1.0f, .loop = true, .frameRate = 60.0f, .events = {}});
    controller->parameters = {{"isShot", engine::AnimatorParameterType::Bool}};
    controller->defaultState = "Idle";
    return controller;
}

// The reload gauge floats above the companion on a canvas of its own, shrunk to nothing until a reload
// shows it; it only shows, so it never takes the pointer.
void AddReloadGauge(ZorizaBase& companion) {
    engine::GameObject* root = AddChild(companion.gameObject(), "ZorizaUI", kCompanionGaugeRoot);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    companion.UI_RootRect = &canvas->rectTransform();
    engine::GameObject* gauge = AddShrunk(*root, "ReloadGage");
    auto* fill = gauge->AddComponent<engine::Image>();
    fill->raycastTarget = false;
    fill->rectTransform().SetSize(kCompanionGaugeSize);
    companion.ReloadGage = fill;
    companion.ReloadGageRect = &fill->rectTransform();
}

// The explosion status is a stats holder only: it never fires, so its own frame work stays off.
void AddExplosionStatus(ZorizaBase& companion) {
    auto* status = AddChild(companion.gameObject(), "ElementExplosionStatus", {})->AddComponent<GunsStatus>();
    status->guntype = GunsStatus::GunType::Green;
    status->BulletElement = kCompanionElement;
    status->isUpdateEnabled = false;
    companion.ElementExplosionStatus = status;
}

ZorizaBase& CreateCompanion() {
    engine::GameObject* body = engine::GameObject::Create("Zoriza");
    body->SetActive(false);
    auto* companion = body->AddComponent<ZorizaBase>();
    companion->Ren = body->AddComponent<engine::SpriteRenderer>();
    companion->Ren->sprite = kCompanionSprite;
    companion->Ren->size = kCompanionSize;
    auto* animator = body->AddComponent<engine::Animator>();
    animator->SetController(CompanionController());
    companion->Anim = animator;
    companion->ShotRadObj = AddChild(*body, "ShotRad", {});
    AddReloadGauge(*companion);
    AddExplosionStatus(*companion);
    body->SetActive(true);
    return *companion;
}

}  // namespace

void CreateHeroineAndCompanion() {
    PlayerBase& heroine = CreateHeroine();
    ZorizaBase& companion = CreateCompanion();
    heroine.ZorizaObj = &companion.gameObject();
    companion.transform().SetPosition(heroine.ZorizaPos.back()->transform().position());
}

}  // namespace game
