// Each type is registered under its class name, the name a template file's "type" gives.
#include "game/ComponentTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/bosses/Boss_Humanoid_Common.h"
#include "game/combat/enemies/ArtirayLaser.h"
#include "game/combat/enemies/AttackLineEffect.h"
#include "game/combat/enemies/ChargeEffect.h"
#include "game/combat/enemies/CircleExplosion.h"
#include "game/combat/enemies/EXEffect.h"
#include "game/combat/enemies/EnemyAttackManager.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/EnemyBase_AutoActive.h"
#include "game/combat/enemies/EnemyBase_Light.h"
#include "game/combat/enemies/EnemyBullet.h"
#include "game/combat/enemies/EnemyBulletPool.h"
#include "game/combat/enemies/EnemyHomingMissile.h"
#include "game/combat/enemies/EnemyLaser.h"
#include "game/combat/enemies/EnemyObj.h"
#include "game/combat/enemies/Enemy_Bomb.h"
#include "game/combat/enemies/Enemy_MeleeType.h"
#include "game/combat/enemies/Enemy_ShotType.h"
#include "game/combat/enemies/Enemy_Stinger.h"
#include "game/combat/enemies/GimmickMaker.h"
#include "game/combat/enemies/InCircleGimick.h"
#include "game/combat/enemies/InvisibleDelayBomb.h"
#include "game/combat/enemies/MetaEnemyParts.h"
#include "game/combat/enemies/MetaEnemyRoot.h"
#include "game/combat/enemies/NavMissile.h"
#include "game/combat/enemies/PoliCrusterEffect.h"
#include "game/combat/enemies/SquareBomb.h"
#include "game/combat/enemies/TrapBullet.h"
#include "game/combat/enemies/VelocityToAnimParam.h"
#include "game/combat/enemies/WaveBomb.h"
#include "game/combat/enemies/WaveBombBullet.h"
#include "game/combat/player/Blue_0_BlueStandard.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsBulletPool.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/NormalBullet.h"
#include "game/combat/player/Red_BasicGun.h"
#include "game/combat/player/TouchInputManager.h"
#include "game/core/AccessObject.h"
#include "game/core/AccessObjectParts.h"
#include "game/core/AchieveManager.h"
#include "game/core/ConfigHolder.h"
#include "game/core/DataSaveRoot.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/MapMaker.h"
#include "game/core/MapPlacement.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/EffectManager.h"
#include "game/flow/EventManager.h"
#include "game/flow/EventObj.h"
#include "game/flow/FirstLoader.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/ObjectPool.h"
#include "game/flow/ObjectPool_Mini.h"
#include "game/flow/SE_Holder.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundHolder.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "game/flow/TitleObjectManager.h"
#include "game/run/map/EncountWindow.h"
#include "game/run/map/MapWindow.h"
#include "game/services/online/PlayFab_Manager.h"
#include "game/shell/AdMobManager.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/battle/BossRushModeWindow.h"
#include "game/ui/battle/BossRushScoreResultWindow.h"
#include "game/ui/battle/BossRush_NextStageWindow.h"
#include "game/ui/battle/ContinueWindow.h"
#include "game/ui/battle/CutInUI.h"
#include "game/ui/battle/EndRoll_Root.h"
#include "game/ui/battle/ResultWindow.h"
#include "game/ui/battle/ScenarioWindow.h"
#include "game/ui/battle/StageResultWindow.h"
#include "game/ui/hub/BG_Setter.h"
#include "game/ui/hub/BackButtonTarget.h"
#include "game/ui/hub/CanvasCameraSetter.h"
#include "game/ui/hub/DontDestroyObj.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/ImageAnim.h"
#include "game/ui/hub/ImageRotater.h"
#include "game/ui/hub/ItemIcon.h"
#include "game/ui/hub/ItemViewWindow.h"
#include "game/ui/hub/ItemView_Obj.h"
#include "game/ui/hub/LineConnector.h"
#include "game/ui/hub/LoginBonusItemButton.h"
#include "game/ui/hub/LoginBonusWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/MiniPopUp.h"
#include "game/ui/hub/NavColElaser.h"
#include "game/ui/hub/ObjectRotater.h"
#include "game/ui/hub/PauseWindow_Root.h"
#include "game/ui/hub/RectScaleSetter.h"
#include "game/ui/hub/RerollEffectAnim.h"
#include "game/ui/hub/RerollEffectObj.h"
#include "game/ui/hub/ShaderTimeParamSetter.h"
#include "game/ui/hub/SingletonMap.h"
#include "game/ui/hub/SpriteAnim.h"
#include "game/ui/hub/StatusInfoButton.h"
#include "game/ui/hub/TextAdder.h"
#include "game/ui/hub/TileAnimation.h"
#include "game/ui/hub/TitleUI_Root.h"
#include "game/ui/hub/TokenReloader.h"
#include "game/ui/hub/TutorialListWindow.h"
#include "game/ui/hub/TutorialList_Button.h"
#include "game/ui/hub/TutorialWindow.h"
#include "game/ui/hub/UI_Anim_DelayController.h"
#include "game/ui/hub/UI_Anim_ImageAlphaLerp.h"
#include "game/ui/hub/UI_Anim_ImageSizeLerp.h"
#include "game/ui/hub/UI_Anim_RandomPopRect.h"
#include "game/ui/hub/UI_Pool.h"
#include "game/ui/hub/UI_SendMessenger.h"
#include "game/ui/hub/UI_VisibleChecker.h"
#include "game/ui/hub/WeaponWindow.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/progression/CollectionWindow.h"

namespace game {

// Fills the engine's component registry with the types that a template can name, one call for each
// type. The template argument picks the C++ class and the string is the key it is filed under; the
// two are tied together only by standing on the same line. The calls run straight through with no
// condition, so each run of the function offers the same set of names. These names become
// available only when the function is called, so it has to run before a template that uses them is
// read.
void RegisterComponentTypes() {
    // The key is a literal, not derived from the class. A mistyped class fails to compile, but a
    // mistyped key still builds: under "Gunsstatus", a template whose type is "GunsStatus" would
    // not find this entry. Renaming the class alone leaves existing templates working; changing
    // the string means changing those templates too.
    engine::ComponentRegistry::Register<GunsStatus>("GunsStatus");
    engine::ComponentRegistry::Register<GreenGun>("GreenGun");
    engine::ComponentRegistry::Register<Red_BasicGun>("Red_BasicGun");
    engine::ComponentRegistry::Register<Blue_0_BlueStandard>("Blue_0_BlueStandard");
    engine::ComponentRegistry::Register<GunsBulletPool>("GunsBulletPool");
    // A template instantiation covers just the class it names, since C++ offers no way to list the
    // classes derived from it. That is why a base-like name and a more specific one, such as
    // BulletBase and NormalBullet, each have a line of their own.
    engine::ComponentRegistry::Register<BulletBase>("BulletBase");
    engine::ComponentRegistry::Register<NormalBullet>("NormalBullet");
    // Engine components are filed without their namespace: a template says "SpriteRenderer", not
    // "engine::SpriteRenderer". Engine and game types therefore share one flat set of names, and a
    // new game class must not take a key that an engine type already holds.
    engine::ComponentRegistry::Register<engine::SpriteRenderer>("SpriteRenderer");
    engine::ComponentRegistry::Register<engine::TrailRenderer>("TrailRenderer");
    // Text and Image are the shortest keys in the list and belong to the engine's classes. A game
    // class of the same name could exist in namespace game, but it would need a different key
    // here, and the engine:: prefix on these lines would then matter even more.
    engine::ComponentRegistry::Register<engine::Text>("Text");
    engine::ComponentRegistry::Register<engine::Image>("Image");
    engine::ComponentRegistry::Register<DataSaveRoot>("DataSaveRoot");
    engine::ComponentRegistry::Register<ItemResourceStorage>("ItemResourceStorage");
    // From here to InGameDataManager come the six classes that FuzzRecordJson also loads and
    // writes back. Each of them has a kSaveKey that names its stored record. The string here is a
    // separate literal for templates, so editing one does not carry over to the other, and a
    // change to kSaveKey concerns saved data rather than templates.
    engine::ComponentRegistry::Register<ConfigHolder>("ConfigHolder");
    engine::ComponentRegistry::Register<GameSetting>("GameSetting");
    engine::ComponentRegistry::Register<UnlockManager>("UnlockManager");
    engine::ComponentRegistry::Register<TokenStatus>("TokenStatus");
    engine::ComponentRegistry::Register<SkillTreeStatus>("SkillTreeStatus");
    engine::ComponentRegistry::Register<InGameDataManager>("InGameDataManager");
    engine::ComponentRegistry::Register<ItemManager>("ItemManager");
    engine::ComponentRegistry::Register<MainManager>("MainManager");
    // MapElement has no header of its own among the includes above; its declaration arrives
    // through one of the others. Before removing an include that seems to serve no line here,
    // check that it does not supply this type.
    engine::ComponentRegistry::Register<MapElement>("MapElement");
    // The EnemyBase names that follow are separate entries, not variants of one. "EnemyBase",
    // "EnemyBase_Light" and "EnemyBase_AutoActive" each select their own class, and nothing in
    // this function splits a key at its underscore.
    engine::ComponentRegistry::Register<EnemyBase>("EnemyBase");
    engine::ComponentRegistry::Register<Boss_Humanoid_Common>("Boss_Humanoid_Common");
    engine::ComponentRegistry::Register<EnemyBase_Light>("EnemyBase_Light");
    engine::ComponentRegistry::Register<EnemyObj>("EnemyObj");
    engine::ComponentRegistry::Register<EnemyBase_AutoActive>("EnemyBase_AutoActive");
    engine::ComponentRegistry::Register<EnemyHomingMissile>("EnemyHomingMissile");
    engine::ComponentRegistry::Register<NavMissile>("NavMissile");
    engine::ComponentRegistry::Register<VelocityToAnimParam>("VelocityToAnimParam");
    engine::ComponentRegistry::Register<MetaEnemyParts>("MetaEnemyParts");
    engine::ComponentRegistry::Register<MetaEnemyRoot>("MetaEnemyRoot");
    engine::ComponentRegistry::Register<AttackLineEffect>("AttackLineEffect");
    engine::ComponentRegistry::Register<Enemy_ShotType>("Enemy_ShotType");
    engine::ComponentRegistry::Register<Enemy_MeleeType>("Enemy_MeleeType");
    // Keys repeat the class's spelling letter for letter, here "ArtirayLaser". A respelling has to
    // be made in the class, in this string and in the templates together, or the templates lose
    // the type.
    engine::ComponentRegistry::Register<ArtirayLaser>("ArtirayLaser");
    engine::ComponentRegistry::Register<ChargeEffect>("ChargeEffect");
    engine::ComponentRegistry::Register<CircleExplosion>("CircleExplosion");
    engine::ComponentRegistry::Register<EXEffect>("EXEffect");
    engine::ComponentRegistry::Register<EnemyAttackManager>("EnemyAttackManager");
    engine::ComponentRegistry::Register<EnemyBullet>("EnemyBullet");
    // Distinct from GunsBulletPool above: the two pools are unrelated entries as far as this list
    // goes, so a template has to give the full name of the one it wants.
    engine::ComponentRegistry::Register<EnemyBulletPool>("EnemyBulletPool");
    engine::ComponentRegistry::Register<EnemyLaser>("EnemyLaser");
    engine::ComponentRegistry::Register<Enemy_Bomb>("Enemy_Bomb");
    engine::ComponentRegistry::Register<Enemy_Stinger>("Enemy_Stinger");
    engine::ComponentRegistry::Register<GimmickMaker>("GimmickMaker");
    // Spelled with one m, while GimmickMaker on the line above has two. Both strings agree with
    // their classes, so copy the name from here rather than typing it from memory when writing a
    // template.
    engine::ComponentRegistry::Register<InCircleGimick>("InCircleGimick");
    engine::ComponentRegistry::Register<InvisibleDelayBomb>("InvisibleDelayBomb");
    engine::ComponentRegistry::Register<PoliCrusterEffect>("PoliCrusterEffect");
    engine::ComponentRegistry::Register<SquareBomb>("SquareBomb");
    engine::ComponentRegistry::Register<TrapBullet>("TrapBullet");
    engine::ComponentRegistry::Register<WaveBomb>("WaveBomb");
    engine::ComponentRegistry::Register<WaveBombBullet>("WaveBombBullet");
    // A second run of engine types, down to CircleCollider2D. The engine's classes are not
    // gathered in one place: four stand near the top, six here, and AudioSource further down. Look
    // through all three places before concluding that one is not registered.
    engine::ComponentRegistry::Register<engine::BoxCollider2D>("BoxCollider2D");
    engine::ComponentRegistry::Register<engine::LineRenderer>("LineRenderer");
    engine::ComponentRegistry::Register<engine::ParticleSystem>("ParticleSystem");
    engine::ComponentRegistry::Register<engine::Light2D>("Light2D");
    engine::ComponentRegistry::Register<engine::NavMeshAgent>("NavMeshAgent");
    engine::ComponentRegistry::Register<engine::CircleCollider2D>("CircleCollider2D");
    engine::ComponentRegistry::Register<MapMaker>("MapMaker");
    engine::ComponentRegistry::Register<MapPlacement>("MapPlacement");
    // MapWall, like MapElement, is declared in a header that does not bear its name, and so is
    // AchievePop two lines below. A class that shares a header still needs its own call, because
    // including the header registers nothing.
    engine::ComponentRegistry::Register<MapWall>("MapWall");
    engine::ComponentRegistry::Register<AchieveManager>("AchieveManager");
    engine::ComponentRegistry::Register<AchievePop>("AchievePop");
    engine::ComponentRegistry::Register<SoundPool>("SoundPool");
    engine::ComponentRegistry::Register<SoundObject>("SoundObject");
    engine::ComponentRegistry::Register<SoundHolder>("SoundHolder");
    engine::ComponentRegistry::Register<SE_Holder>("SE_Holder");
    // ObjectPool and ObjectPool_Mini are two classes with two keys. Leaving off the suffix in a
    // template is not an error this list could catch: it simply selects the other class.
    engine::ComponentRegistry::Register<ObjectPool>("ObjectPool");
    engine::ComponentRegistry::Register<ObjectPool_Mini>("ObjectPool_Mini");
    engine::ComponentRegistry::Register<EffectManager>("EffectManager");
    engine::ComponentRegistry::Register<ScreenEffectManager>("ScreenEffectManager");
    engine::ComponentRegistry::Register<MainScene_Camera>("MainScene_Camera");
    engine::ComponentRegistry::Register<BG_Setter>("BG_Setter");
    engine::ComponentRegistry::Register<TileAnimation>("TileAnimation");
    engine::ComponentRegistry::Register<TokenReloader>("TokenReloader");
    engine::ComponentRegistry::Register<SpriteAnim>("SpriteAnim");
    engine::ComponentRegistry::Register<LineConnector>("LineConnector");
    engine::ComponentRegistry::Register<ObjectRotater>("ObjectRotater");
    engine::ComponentRegistry::Register<ShaderTimeParamSetter>("ShaderTimeParamSetter");
    engine::ComponentRegistry::Register<NavColElaser>("NavColElaser");
    engine::ComponentRegistry::Register<DontDestroyObj>("DontDestroyObj");
    engine::ComponentRegistry::Register<EventManager>("EventManager");
    engine::ComponentRegistry::Register<EventObj>("EventObj");
    engine::ComponentRegistry::Register<FirstLoader>("FirstLoader");
    engine::ComponentRegistry::Register<SceneChanger>("SceneChanger");
    engine::ComponentRegistry::Register<TitleObjectManager>("TitleObjectManager");
    engine::ComponentRegistry::Register<BGMPool>("BGMPool");
    // The last of the eleven engine types. It is the one engine class in this stretch of game
    // types, so its prefix is easy to miss when lines are copied or moved.
    engine::ComponentRegistry::Register<engine::AudioSource>("AudioSource");
    // The lines do not follow the order of the folders: this class comes from the player's combat
    // headers, yet stands among the interface types. Search for a name before adding it, since
    // position says little about whether it is already here.
    engine::ComponentRegistry::Register<TouchInputManager>("TouchInputManager");
    engine::ComponentRegistry::Register<FillButton>("FillButton");
    engine::ComponentRegistry::Register<UI_Pool>("UI_Pool");
    engine::ComponentRegistry::Register<TextAdder>("TextAdder");
    engine::ComponentRegistry::Register<ImageAnim>("ImageAnim");
    // The UI_Anim_ prefix is simply part of each key. Templates must give it in full, as
    // "UI_Anim_ImageSizeLerp", because no shorter alias is registered for these four types.
    engine::ComponentRegistry::Register<UI_Anim_DelayController>("UI_Anim_DelayController");
    engine::ComponentRegistry::Register<UI_Anim_ImageAlphaLerp>("UI_Anim_ImageAlphaLerp");
    engine::ComponentRegistry::Register<UI_Anim_ImageSizeLerp>("UI_Anim_ImageSizeLerp");
    engine::ComponentRegistry::Register<UI_Anim_RandomPopRect>("UI_Anim_RandomPopRect");
    engine::ComponentRegistry::Register<ImageRotater>("ImageRotater");
    engine::ComponentRegistry::Register<RectScaleSetter>("RectScaleSetter");
    engine::ComponentRegistry::Register<RerollEffectObj>("RerollEffectObj");
    engine::ComponentRegistry::Register<RerollEffectAnim>("RerollEffectAnim");
    engine::ComponentRegistry::Register<UI_SendMessenger>("UI_SendMessenger");
    engine::ComponentRegistry::Register<UI_VisibleChecker>("UI_VisibleChecker");
    engine::ComponentRegistry::Register<SingletonMap>("SingletonMap");
    engine::ComponentRegistry::Register<MainUI_Root>("MainUI_Root");
    engine::ComponentRegistry::Register<MiniPopUp>("MiniPopUp");
    // Its TipsList is a static member, so it is shared by whatever windows templates create and
    // can hold tips while none exists. The text command fuzz target relies on this when it clears
    // the list without having a window.
    engine::ComponentRegistry::Register<FlavorWindow>("FlavorWindow");
    engine::ComponentRegistry::Register<WeaponWindow>("WeaponWindow");
    engine::ComponentRegistry::Register<PauseWindow_Root>("PauseWindow_Root");
    // Underscores are not used evenly in these names: "ItemViewWindow" has none, while
    // "ItemView_Obj" has one. The key follows the class in each case.
    engine::ComponentRegistry::Register<ItemIcon>("ItemIcon");
    engine::ComponentRegistry::Register<ItemViewWindow>("ItemViewWindow");
    engine::ComponentRegistry::Register<ItemView_Obj>("ItemView_Obj");
    // InspectorButton is the remaining type without an include of its own name, so this line too
    // depends on another header for its declaration.
    engine::ComponentRegistry::Register<InspectorButton>("InspectorButton");
    engine::ComponentRegistry::Register<CanvasCameraSetter>("CanvasCameraSetter");
    engine::ComponentRegistry::Register<AccessObject>("AccessObject");
    engine::ComponentRegistry::Register<AccessObjectParts>("AccessObjectParts");
    engine::ComponentRegistry::Register<AdMobManager>("AdMobManager");
    engine::ComponentRegistry::Register<BossRushModeWindow>("BossRushModeWindow");
    engine::ComponentRegistry::Register<CollectionWindow>("CollectionWindow");
    engine::ComponentRegistry::Register<BackButtonTarget>("BackButtonTarget");
    engine::ComponentRegistry::Register<WindowAnimDisabler>("WindowAnimDisabler");
    engine::ComponentRegistry::Register<EncountWindow>("EncountWindow");
    engine::ComponentRegistry::Register<MapWindow>("MapWindow");
    // No build switch surrounds this line, or AdMobManager above, so wherever this file is
    // compiled both classes must be declared and templates can name them on every platform.
    engine::ComponentRegistry::Register<PlayFab_Manager>("PlayFab_Manager");
    engine::ComponentRegistry::Register<ScenarioWindow>("ScenarioWindow");
    engine::ComponentRegistry::Register<BattleUI>("BattleUI");
    engine::ComponentRegistry::Register<BossRushScoreResultWindow>("BossRushScoreResultWindow");
    engine::ComponentRegistry::Register<BossRush_NextStageWindow>("BossRush_NextStageWindow");
    engine::ComponentRegistry::Register<ContinueWindow>("ContinueWindow");
    engine::ComponentRegistry::Register<CutInUI>("CutInUI");
    engine::ComponentRegistry::Register<EndRoll_Root>("EndRoll_Root");
    // Three keys end in ResultWindow: this one, "StageResultWindow" and
    // "BossRushScoreResultWindow". This shortest one is a class in its own right, not a general
    // name for the other two.
    engine::ComponentRegistry::Register<ResultWindow>("ResultWindow");
    engine::ComponentRegistry::Register<StageResultWindow>("StageResultWindow");
    engine::ComponentRegistry::Register<TutorialWindow>("TutorialWindow");
    engine::ComponentRegistry::Register<TitleUI_Root>("TitleUI_Root");
    engine::ComponentRegistry::Register<TutorialListWindow>("TutorialListWindow");
    engine::ComponentRegistry::Register<TutorialList_Button>("TutorialList_Button");
    engine::ComponentRegistry::Register<LoginBonusItemButton>("LoginBonusItemButton");
    // A new component takes two edits, an include above and a call in this list. Each key occurs
    // once at present, and it should stay so, because two classes under one key would leave a
    // template's type ambiguous.
    engine::ComponentRegistry::Register<LoginBonusWindow>("LoginBonusWindow");
}

}  // namespace game
