/*
 * Resource numbers the document tests load and command numbers they handle.
 */
#pragma once

#define IDR_TEST_DESK 7200
#define IDR_TEST_SKETCH 7201

#define ID_TEST_STROKE 0x9C20
#define ID_TEST_OF_DESK 0x9C21
