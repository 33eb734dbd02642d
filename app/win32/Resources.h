#pragma once
// Identifiers shared by the resource script and the Win32 windows.

// The program's icon: the first icon resource, which the Explorer shows.
#define IDI_QUORLAN 1

#define IDD_OPTIONS 100
#define IDD_PROGRESS 101
#define IDD_ABOUT 102

#define IDC_ABOUT 200
#define IDC_HELPTOPIC 201
#define IDC_PROGRESSBAR 202
#define IDC_PROGRESSTEXT 203
#define IDC_ABOUTTEXT 204
#define IDC_ABOUTVERSION 205
#define IDC_ABOUTICON 206

// The switch table's controls are made from the table: the row at index n
// gets IDC_SWITCH_FIRST + 4n (its control), + 1 (its label), + 2 (its
// caption) and + 3 (its "..." button).
#define IDC_SWITCH_FIRST 1000
