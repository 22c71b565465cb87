/*
 * Defines the texts, job key and counters of the three careers; the member pointers let the shared
 * CareerJob code read and write each one's own experience and level in CareState.
 */
#include "care/careers.h"

#include "carestate/care_state.h"

namespace tw {

const Career ActorJob::kCareer{"Actor", "Train for the most amazing actor of all!", "actor", &CareState::actorTotalXp,
                               &CareState::actorLevel};
const Career ModelJob::kCareer{"Model", "Lights and fashion! The catwalks await you!", "model",
                               &CareState::modelTotalXp, &CareState::modelLevel};
const Career SingerJob::kCareer{"Singer", "Sing, dance and conquer the world with your talent!", "singer",
                                &CareState::singerTotalXp, &CareState::singerLevel};

}  // namespace tw
