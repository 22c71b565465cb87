/*
 * Defines what sets the actor, model and singer apart: their texts, their job key and pointers to
 * their own counters in TamagoShared.
 */
#include "care/careers.h"

#include "care/care_shared.h"

namespace tw {

// The third text is matched against wichJob to find whom to pay, so it must differ between
// careers.
const Career ActorJob::kCareer{"Actor", "Train for the most amazing actor of all!", "actor",
                               &TamagoShared::actorTotalXp, &TamagoShared::actorLevel};
const Career ModelJob::kCareer{"Model", "Lights and fashion! The catwalks await you!", "model",
                               &TamagoShared::modelTotalXp, &TamagoShared::modelLevel};
const Career SingerJob::kCareer{"Singer", "Sing, dance and conquer the world with your talent!", "singer",
                                &TamagoShared::singerTotalXp, &TamagoShared::singerLevel};

}  // namespace tw
