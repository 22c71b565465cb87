/*
 * Walks the studio from its start to the doll, her hair list and the pet, taking a picture at each
 * stop after a wait where needed.
 */
#include "studio_screen_fixture.h"

namespace tw::test {
namespace {

TEST(StudioLook, Screens) {
    StudioScreen studio;
    studio.Shot("studio-start.png");
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    studio.Seconds(1);
    studio.Shot("studio-doll.png");
    studio.OpenCategory("Hair");
    studio.WaitForList();
    studio.Shot("studio-hair.png");
    studio.TapOn("Canvas/UI/GenderButtons/PetButton");
    studio.Seconds(1);
    studio.Shot("studio-pet.png");
}

}  // namespace
}  // namespace tw::test
