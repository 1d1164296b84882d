// A body's velocity and ground contact reach its animator each frame; the ground probe points along
// the body's own down, so a body turned upside down stands on a ceiling.
#include "game/combat/enemies/VelocityToAnimParam.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

class VelocityToAnimParamTest : public HeroineFixture {
protected:
    // Builds a body at the given spot, with the rotation in degrees. The template is local to this
    // call, but the returned reference belongs to the instantiated object and stays usable until a
    // test destroys that object.
    VelocityToAnimParam& MakeWalker(engine::Vector2 position, float rotation) {
        engine::Template walker{"Walker", [](engine::GameObject& root) {
                                    engine::Rigidbody2D& body = *root.AddComponent<engine::Rigidbody2D>();
                                    // A kinematic body is not pulled by gravity, so a velocity set
                                    // by a test is unchanged after a frame and a resting walker
                                    // stays at its start height.
                                    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
                                    engine::Animator& animator = *root.AddComponent<engine::Animator>();
                                    auto controller = std::make_shared<engine::AnimatorController>();
                                    engine::AnimatorState walk;
                                    walk.name = "Walk";
                                    controller->states.push_back(walk);
                                    // These names must match the ones the tests read back with
                                    // GetFloat and GetBool.
                                    controller->parameters = {
                                        {"Vel_X", engine::AnimatorParameterType::Float},
                                        {"Vel_Y", engine::AnimatorParameterType::Float},
                                        {"isGrounded", engine::AnimatorParameterType::Bool}};
                                    animator.SetController(controller);
                                    root.AddComponent<VelocityToAnimParam>();
                                }};
        return *engine::Instantiate(walker, engine::Vector3(position), rotation)
                    ->GetComponent<VelocityToAnimParam>();
    }

    // A ground slab 1 wide and 0.2 thick whose face toward the body is at faceY.
    static void Slab(float faceY, bool isBelow) {
        engine::GameObject& slab = *engine::GameObject::Create("Slab");
        slab.SetLayer(engine::LayerMask::kGroundLayer);
        // The centre lies half the thickness behind the face: a face at 39.9 below the body puts
        // it at 39.8, a face at 40.1 above puts it at 40.2.
        slab.transform().SetPosition(engine::Vector2{40, isBelow ? faceY - 0.1f : faceY + 0.1f});
        slab.AddComponent<engine::BoxCollider2D>()->SetSize({1, 0.2f});
    }
};

TEST_F(VelocityToAnimParamTest, TheBodysVelocityReachesTheAnimator) {
    VelocityToAnimParam& walker = MakeWalker({40, 40}, 0);
    // Unequal values of opposite sign make swapped axes or a lost sign show up.
    walker.RB2D->SetVelocity({1.5f, -2.0f});

    Frames(1, kFrameSeconds);

    EXPECT_FLOAT_EQ(walker.Anim->GetFloat("Vel_X"), 1.5f);
    EXPECT_FLOAT_EQ(walker.Anim->GetFloat("Vel_Y"), -2.0f);
}

TEST_F(VelocityToAnimParamTest, AGroundWithinReachBelowTheBodysOwnFeetGroundsIt) {
    struct Case {
        float rotation;
        float gap;  // from the body to the slab's near face, along its down
        bool grounded;
    };
    // Each rotation is tried on both sides of the limit, which pins the reach between 0.1 and
    // 0.12.
    for (const Case check :
         {Case{0, 0.1f, true}, Case{0, 0.12f, false}, Case{180, 0.1f, true}, Case{180, 0.12f, false}}) {
        SCOPED_TRACE(testing::Message() << check.rotation << " " << check.gap);
        const bool upsideDown = check.rotation == 180;
        // Down is up for a body turned by 180 degrees, so a gap of 0.1 puts the face at 40.1 and
        // the slab above it.
        Slab(upsideDown ? 40 + check.gap : 40 - check.gap, !upsideDown);
        VelocityToAnimParam& walker = MakeWalker({40, 40}, check.rotation);

        Frames(1, kFrameSeconds);

        EXPECT_EQ(walker.Anim->GetBool("isGrounded"), check.grounded);
        engine::Destroy(&walker.gameObject());
        // The slab is found by the name Slab gave it. If the one at gap 0.1 stayed, its nearer
        // face would ground the walker of the 0.12 case.
        engine::Destroy(engine::GameObject::Find("Slab"));
        Frames(1, kFrameSeconds);
    }
}

}  // namespace
}  // namespace game
