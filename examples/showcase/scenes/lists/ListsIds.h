/*
 * Numbers the template and the news line of the lists scene.
 */
#pragma once

#define IDD_LISTS 6000
#define IDC_LISTS_NEWS 6001
