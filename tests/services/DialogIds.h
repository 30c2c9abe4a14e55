/*
 * Gives two dialog resources their numbers, which have to stay different.
 */
#pragma once

#define IDD_IN_BOTH_MODULES 9201
#define IDD_OK_AND_CANCEL 9202
