// The least that shows a picture: what the game's start is compared with.
#include "desktop/graphics/Image.h"

#include <SDL.h>

int main() {
    // Read before SDL starts, so a missing picture ends the program without opening a window.
    auto image = desktop::Image::readPng("Resources/bgMain.png");
    if (!image || SDL_Init(SDL_INIT_VIDEO) != 0)
        return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, image->width, image->height);
    SDL_UpdateTexture(picture, nullptr, image->pixels.data(), image->bytesPerRow());
    // SDL_QuitRequested pumps the events itself, so the loop needs no event handling of its own.
    while (!SDL_QuitRequested()) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        // Holds the loop to about 60 pictures a second, as 1000 / 16 is 62.5.
        SDL_Delay(16);
    }
    SDL_Quit();
}
