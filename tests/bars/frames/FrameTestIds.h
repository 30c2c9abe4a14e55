/*
 * Numbers the frame resource and the commands of the frame tests.
 */
#pragma once

#define IDR_TEST_FRAME 9200
#define ID_TEST_GROWS 9210
#define ID_TEST_ADDED 9211
#define ID_TEST_RUN 9212
