#pragma once

// How a job ended (Running until it has). Panels that a job leaves behind
// differ by it, so it lives apart from the controller.
enum class JobOutcome { Running, Error, Success, Cancel, PreviewEnded };
