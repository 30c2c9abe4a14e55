#pragma once

/// The marks of a container grid's check cells: clear, checked, checked in a disabled grid; 15 pixels wide, on magenta.
#define IDB_GAX_CONTAINER_CHECKS 3027
