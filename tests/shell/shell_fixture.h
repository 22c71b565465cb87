#pragma once
// A fresh application over temporary folders with input routing, and small helpers to lay
// out interface objects for the shell's components.
#include <string>

#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "support/temp_app.h"

namespace tw::testing {

struct ShellTest : ::testing::Test {
    TestApp app;

    ShellTest() { InstallInput(); }

    void InstallInput() { app->AddSystem<InputSystem>(*app, nullptr); }
    void RestartGame() {
        app.Restart();
        InstallInput();
    }
    SceneObject& Ui(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object = app->CreateObject(name, parent);
        object.AddRect();
        return object;
    }
    void PressBack() {
        app->State<Input>().Push({InputEvent::Type::KeyDown, 0, {}, 0, Key::Escape, {}});
        app->State<Input>().Push({InputEvent::Type::KeyUp, 0, {}, 0, Key::Escape, {}});
    }
};

}  // namespace tw::testing
