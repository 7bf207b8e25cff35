#pragma once

#include "platform/Application.h"

// The application object: greets the user with the splash when the program opens.
class App : public Application
{
public:
    void Event_Open() override;
};
