/*
 * Defines the resource identifier of the strips test's tip text.
 */
#pragma once

#define IDS_STRIPS_TEST_TIP 15301
