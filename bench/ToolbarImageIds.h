/*
 * Holds the resource number of the image that the toolbar buttons share.
 */
#pragma once

#define IDB_TOOLBAR_IMAGE 3110
