#pragma once

#define IDD_IN_BOTH_MODULES 9201
