#pragma once

#define IDD_TREES 6200
/// The frame that the tree takes the place of.
#define IDC_TREE_GARDEN 6201
#define IDC_TREE_WORKSPACES 6202
#define IDC_TREE_PANTRY 6203
#define IDC_TREE_FOLDERS 6204
/// Where the folder chosen in the shell-folder tree lies.
#define IDC_TREE_FOLDER_PATH 6205

/// A pale tile of ruled paper, behind the tree's items.
#define IDB_TREE_PAPER 6210
