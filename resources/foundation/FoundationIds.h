/*
 * Gives the size grip's image resource its number.
 */
#pragma once

#define IDR_GAX_SIZE_GRIP 3050
