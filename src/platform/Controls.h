#pragma once

// Every control kind of the layer, for code that builds or finds controls.
#include "platform/BevelButton.h"
#include "platform/Canvas.h"
#include "platform/EditField.h"
#include "platform/HTMLViewer.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/Rectangle.h"
#include "platform/StaticText.h"
#include "platform/Timer.h"
