#pragma once

class DialogPort;

// The sound device failed: the music stays off from now on, and the user is
// told once.
void ZglosProblemZDzwiekiem(bool &dzwiekUszkodzony, DialogPort &dialogi);
