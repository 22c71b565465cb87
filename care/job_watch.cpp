/*
 * Each update finds the career matching the shared job once its time has run out and has it check
 * for the finish, then sets the badge to follow the job flag.
 */
#include "care/job_watch.h"

#include "care/career_job.h"
#include "care/tamago.h"
#include "carestate/care_state.h"
#include "platform/core/application.h"

namespace tw {

void JobWatch::Fields(FieldVisitor& f) {
    f("tamago", tamago);
    f("badge", badge);
}

void JobWatch::Update() {
    const CareState& shared = CareStateOf(app());
    if (shared.isJobTime && shared.jobTime <= 0 && tamago) {
        for (CareerJob* career : tamago->Careers())
            if (career && shared.wichJob == career->career().wichJob) {
                career->CheckForFinishedJobTime();
                break;
            }
    }
    // SetActive is called only when the badge differs from the flag.
    if (badge && badge->activeSelf() != shared.isJobTime) badge->SetActive(shared.isJobTime);
}

}  // namespace tw
