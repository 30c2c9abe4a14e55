#pragma once

#define IDS_IMAGE_MENU_COPY 5250
