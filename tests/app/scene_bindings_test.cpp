// Every binding of every registered scene names an operation of its target that takes its
// arguments. A binding is checked when the builder makes it, so a scene with a fault in it
// notes the fault with the builder's line before any button is pressed.
#include <gtest/gtest.h>

#include <string>

#include "app/application_setup.h"
#include "support/temp_app.h"

namespace tw::testing {
namespace {

TEST(SceneBindingsTest, EveryBindingOfEverySceneResolves) {
    TestApp names;
    SetUpApplication(*names);
    for (const std::string& scene : names->scenes().Names()) {
        SCOPED_TRACE(scene);
        TestApp app;
        SetUpApplication(*app);
        app->LoadScene(scene);
        app->Step();
        for (const std::string& fault : app->operations().bindingFaults()) ADD_FAILURE() << fault;
    }
}

}  // namespace
}  // namespace tw::testing
