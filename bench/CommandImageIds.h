/*
 * Names the bitmap resource that the command-image benchmark adds for each command.
 */
#pragma once

#define IDB_COMMAND_IMAGE 3100
