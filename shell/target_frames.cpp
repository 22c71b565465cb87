/*
 * Hands the component's fixed frame rate to the platform on Awake.
 */
#include "shell/target_frames.h"

#include "platform/services/app_info.h"

namespace tw {

void TargetFrames::Awake() { AppInfo::SetTargetFrameRate(app(), kFrameRate); }

}  // namespace tw
