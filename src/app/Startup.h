#pragma once

// The start-up routine and its steps, run once inside the framework's initialisation.
void _Startup();
void _RuntimeInitExternalClasses();
void _InitPluginEntrypoints();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _MakeDefaultView();

// After the event loop has returned: releases the program-wide values, in their order
// (the file types are withdrawn here).
void _ReleaseProgramValues();
