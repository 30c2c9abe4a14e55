#pragma once

// All of the docking framework. Start with Farm.

#include <OrvelUI/dock/DockAccordionShed.h>
#include <OrvelUI/dock/DockDragDropper.h>
#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockFieldDragger.h>
#include <OrvelUI/dock/DockFlyoutFrame.h>
#include <OrvelUI/dock/DockFrame.h>
#include <OrvelUI/dock/DockPaddock.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockRenderer.h>
#include <OrvelUI/dock/DockShed.h>
#include <OrvelUI/dock/DockSplitterDragger.h>
